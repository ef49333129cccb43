#pragma once
// A participant's report: one A4 page of PDF made from a record, with the test's figures,
// the band on the scale and in the table as the result screen shows them, and the fifteen
// items with the answer given and whether it counts. The text is real text in fonts
// embedded in the file (the programs' own, found through fontconfig), so that a viewer
// finds and copies it, Czech letters included.
#include "halvik/record/record_reader.h"

#include <string>

namespace halvik {

// The PDF file's bytes; "" with `error` set when cairo could not make it.
std::string ReportPdf(const StoredRecord& record, const std::string& file, std::string& error);

} // namespace halvik
