#include "sim/random_file.h"

#include <sstream>
#include <string>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/integer.h"

std::vector<std::int32_t> readRandomFile(const std::filesystem::path& path) {
    std::istringstream in(readFileBytes(GameFile::atPath(path)));
    std::vector<std::int32_t> values;
    for (std::string word; in >> word;) {
        const std::string where =
            "number " + std::to_string(values.size() + 1) + " of \"" + path.string() + "\"";
        // A NUL in the word would cut the message short where it is shown, before the file's
        // name; such a word is no number anyway.
        if (word.find('\0') != std::string::npos)
            throw GameError("a number holds a NUL byte (" + where + ")");
        std::int32_t value = parseInteger(word, where);
        if (value < 0) throw GameError("'" + word + "' is negative (" + where + ")");
        values.push_back(value);
    }
    return values;
}
