#pragma once
// The texts of a student's row as the marks file holds them, so that the editor's reader, which takes
// a cell up to the next "<" and a link up to the next ">", reads each one back whole. A name or a
// number keeps every byte but "<" and ">", which become their look-alikes "‹" and "›" (Windows-1252
// has both); a link is percent-encoded, which a browser follows to the same file.

#include <string>
#include <string_view>

// The name as a cell holds it; equal to `name` unless it held "<" or ">".
std::string MarksFileName(std::string_view name);
// The link to page `pageIndex` (from 0) of a scan of `pageCount` pages, as written inside the quotes:
// the path (Windows-1252, "/" between folders) with every byte that a browser would take for more
// than a letter of a file name percent-encoded ("copie>2.png" as "copie%3E2.png"), then "#page=N"
// for a scan of several pages.
std::string MarksFileLink(std::string_view path, int pageIndex, int pageCount);
// The link made safe to write whatever made it: "<", ">" and the quote, which would end the link
// for the reader or the browser, percent-encoded. A link from MarksFileLink is returned as it is.
std::string MarksFileSafeLink(std::string_view link);
