#pragma once
// The result sheet as plain text: what perumoa-cli forecast prints and what the sheet window copies.
#include <QString>

#include "engine/SheetCaptions.h"

namespace perumoa {

// The heading, the marks and long shots, the nine pairs and the ◎× pairs in lines ending in a
// line feed; the values right-aligned in the columns a terminal gives them.
QString SheetText(const SheetCaptions& sheet);

} // namespace perumoa
