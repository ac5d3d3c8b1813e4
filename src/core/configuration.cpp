/*
 * Supplies the configuration's defaults, the reset to them and the choice of the file to open.
 * Defaults given in the constructor add to the member initialisers of the record, so both places
 * together define a fresh configuration.
 */
#include "configuration.h"

#include "files.h"
#include "text.h"

namespace vox {
namespace {

bool holdsDirectory(std::string_view path) {
#ifdef _WIN32
    return path.find_first_of("\\/") != std::string_view::npos;
#else
    return path.find(pathSeparator) != std::string_view::npos;
#endif
}

} // namespace

bool FontDescription::isNone() const {
    return *this == FontDescription{};
}

Configuration::Configuration()
    : userName("Anwender"), pictureViewer("PICSHOW.EXE"), soundFirstPlace("applaus.wav"),
      ownLanguageName1("1.Sprache"), ownLanguageName2("2.Sprache") {}

void SetDefaults(Configuration& c) {
    Configuration defaults;
    // Saved into the fresh record first, since the assignment below overwrites all of c.
    defaults.pauseForPaperChange = c.pauseForPaperChange;
    defaults.alwaysPrintQuestion = c.alwaysPrintQuestion;
    defaults.numberQuestionnaire = c.numberQuestionnaire;
    defaults.swapSourceAndSolution = c.swapSourceAndSolution;
    c = std::move(defaults);
}

std::string configurationFileName(const ConfigStore& store) {
    // A bare file name is looked up in the program directory; one with a directory is used
    // unchanged.
    if (holdsDirectory(store.configFilePath)) return store.configFilePath;
    // A file of that name in another case is the same configuration.
    return fileInDirectory(store.programDirectory, store.configFilePath);
}

} // namespace vox
