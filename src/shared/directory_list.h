#pragma once
// The current directory as the dialogs list it: plain files matching a pattern,
// and subdirectories in brackets ("[..]" for the parent) for moving about. Both
// lists are in one order, case-insensitive, which is also the order in which the
// dialogs take files that are otherwise equal.

#include "platform/controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox {

// Whether a name matches a pattern of '*' and '?', ignoring case. "*.*" matches
// every name, also one without a dot, as it always did.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The order of listed names: ignoring case, then by bytes, so it is total.
bool listedBefore(std::string_view a, std::string_view b);

// Plain files of the current directory matching `pattern`, in list order. Hidden
// files (a leading dot) and names Windows-1252 cannot show are never listed;
// read-only files only when asked for.
std::vector<std::string> listFiles(std::string_view pattern, bool withReadOnly);

// Subdirectories of the current directory matching `pattern`, each as "[name]", in
// list order; "[..]" first except at the root.
std::vector<std::string> listDirectories(std::string_view pattern = "*.*");

// Fills a list control with listDirectories.
void fillDirectoryList(ui::Controls& dialog, ui::ControlId id, std::string_view pattern = "*.*");

// Changes into the directory of an entry "[name]"; false when the entry is no such
// entry or the directory cannot be entered (the current directory stays).
bool enterListedDirectory(std::string_view entry);

// Changes into the directory selected in list `id`. True when it did, and the dialog
// has a new directory to show; false with nothing selected, and when the directory
// is gone or not accessible: then the current directory stays and the list is
// refilled as it is now.
bool enterSelectedDirectory(ui::Controls& dialog, ui::ControlId id,
                            std::string_view pattern = "*.*");

// The current directory as a dialog shows it: without the closing separator except
// at the root.
std::string shownDirectory();

} // namespace vox
