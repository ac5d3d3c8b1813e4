#pragma once
// The order of sorted lists: case-insensitive, German alphabet.

#include <QCollator>
#include <QStringView>

namespace vox::qt {

class ListOrder {
public:
    ListOrder();
    // Below, equal to or above zero as a comes before, with or after b.
    int compare(QStringView a, QStringView b) const;

private:
    // Opens ICU's collation tables at its first comparison, which names of printable
    // ASCII characters (nearly every file name) never need.
    QCollator collator_;
};

} // namespace vox::qt
