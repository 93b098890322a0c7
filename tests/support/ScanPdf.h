#pragma once
// A PDF as a scanner set to colour writes it, for the reading tests and the benchmark: every page
// one JPEG image in RGB (the JPEG file's bytes as they are), drawn over a whole A4 page.

#include <string>

std::string ColourScanPdf(const std::string& jpeg, int width, int height, int pageCount);
