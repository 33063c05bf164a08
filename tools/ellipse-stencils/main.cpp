// Writes the ellipses of the desktop's field, as Qt draws them, as C++ tables for the web page,
// whose browser canvas has no Qt: the page then stamps the same pixels.
//
//   ellipse-stencils OUT.inc WIDTHxHEIGHT...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/stencil.h"

namespace {

void writeRuns(std::ostream& out, const std::string& name, const std::vector<Stencil::Run>& runs) {
    out << "constexpr EllipseRun " << name << "[] = {";
    for (const Stencil::Run& r : runs) out << "{" << r.dy << "," << r.dx1 << "," << r.dx2 << "},";
    // An array needs one element; a run of no pixels draws nothing.
    if (runs.empty()) out << "{0,0,0}";
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: ellipse-stencils OUT.inc WIDTHxHEIGHT...\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by ellipse-stencils from Qt's drawing; do not edit.\n";
    std::string shapes;
    for (int i = 2; i < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::cerr << "ellipse-stencils: not a size: " << argv[i] << "\n";
            return 2;
        }
        const Stencil stencil = ellipseStencil(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        writeRuns(out, "kInk" + size, stencil.ink);
        writeRuns(out, "kFill" + size, stencil.fill);
        shapes += "    {" + std::to_string(width) + ", " + std::to_string(height) + ", kInk" +
                  size + ", kFill" + size + "},\n";
    }
    out << "constexpr EllipseShape kQtEllipses[] = {\n" << shapes << "};\n";
    return out ? 0 : 1;
}
