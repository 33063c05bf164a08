#pragma once

#include <QString>
#include <string>

#include "platform/language.h"
#include "platform/translation.h"

// The Japanese catalogue as the game, the stage tool and the editor install it, for one test;
// the source texts come back when it goes. ZB_CATALOGUE_FOLDER is the build's catalogue folder.
class JapaneseCatalogue {
  public:
    JapaneseCatalogue() : problem_(installLanguage(QStringLiteral("ja"), ZB_CATALOGUE_FOLDER)) {}
    ~JapaneseCatalogue() { installCatalogue({}); }
    JapaneseCatalogue(const JapaneseCatalogue&) = delete;
    JapaneseCatalogue& operator=(const JapaneseCatalogue&) = delete;
    // Why the catalogue could not be read; empty when it was.
    const std::string& problem() const { return problem_; }

  private:
    std::string problem_;
};
