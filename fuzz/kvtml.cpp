// KVTML word lists: read, check the import; write as KVTML 2.0 and read again: the
// same languages, texts, comments, sounds and lessons.
#include "core/kvtml_file.h"
#include "vocab_checks.h"

VOX_FUZZ_TARGET(kvtml) {
    using namespace vox;
    Result<VocabTable> table = readKvtml(data);
    if (!table) return;
    fuzz::checkImport(*table);

    Result<VocabTable> again = readKvtml(formatKvtml(*table));
    VOX_FUZZ_CHECK(again.ok());
    // The writer leaves out control characters XML cannot hold; compare only without them.
    const auto plain = [](const std::string& s) {
        for (char c : s)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') return false;
        return true;
    };
    VOX_FUZZ_CHECK(again->columns.size() == table->columns.size());
    VOX_FUZZ_CHECK(again->entries.size() == table->entries.size());
    for (std::size_t i = 0; i < table->entries.size(); ++i) {
        const VocabEntry& a = table->entries[i];
        const VocabEntry& b = again->entries[i];
        for (std::size_t k = 0; k < table->columns.size(); ++k) {
            static const VocabText none;
            const VocabText& x = k < a.texts.size() ? a.texts[k] : none;
            const VocabText& y = k < b.texts.size() ? b.texts[k] : none;
            for (auto field : {&VocabText::text, &VocabText::comment, &VocabText::pronunciation,
                               &VocabText::sound})
                if (plain(x.*field)) VOX_FUZZ_CHECK(x.*field == y.*field);
        }
    }
    VOX_FUZZ_CHECK(again->groups.size() == table->groups.size());
    for (std::size_t g = 0; g < table->groups.size(); ++g) {
        VOX_FUZZ_CHECK(again->groups[g].entries == table->groups[g].entries);
        if (plain(table->groups[g].name))
            VOX_FUZZ_CHECK(again->groups[g].name == table->groups[g].name);
    }
}
