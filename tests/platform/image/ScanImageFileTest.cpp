#include "platform/image/ImageFile.h"
#include "platform/image/ScanImageFile.h"

#include "support/CurrentFolder.h"

#include <gtest/gtest.h>

namespace {

// A page that no other page equals: its own size, a gradient across it and a dark square whose
// place tells the rows' order.
GreyImage DistinctPage(int index)
{
    GreyImage page(60 + index, 80 + 2 * index, 0);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x)
            page.at(x, y) = static_cast<std::uint8_t>(100 + 10 * index + x);
    }
    for (int y = 5 + index; y < 12 + index; ++y) {
        for (int x = 3; x < 9; ++x)
            page.at(x, y) = 0;
    }
    return page;
}

} // namespace

// The file stays open and its pages are walked forward; a page asked for again, or an earlier one,
// is still that page.
TEST(ScanImageFile, EveryPageOfAMultiPageTiffComesBackAsItselfInAnyOrder)
{
    ScopedCurrentFolder folder;
    ImageFile::startLibrary();
    std::vector<GreyImage> pages;
    for (int index = 0; index < 6; ++index)
        pages.push_back(DistinctPage(index));
    ASSERT_TRUE(ScanImageFile::saveTiffPages(pages, "pages.tif"));
    ScanImageFile file;
    ASSERT_TRUE(file.open("pages.tif"));
    ASSERT_EQ(file.pageCount(), 6);
    EXPECT_FALSE(file.isCut());

    for (const int index : { 0, 1, 2, 4, 4, 5, 3, 0, 5 }) {
        const std::optional<PageSize> size = file.pageSize(index);
        ASSERT_TRUE(size) << index;
        EXPECT_EQ(size->width, pages[index].width) << index;
        EXPECT_EQ(size->height, pages[index].height) << index;
        const std::optional<GreyImage> page = file.page(index);
        ASSERT_TRUE(page) << index;
        EXPECT_EQ(page->width, pages[index].width) << index;
        EXPECT_TRUE(page->pixels == pages[index].pixels) << "page " << index << " differs";
    }
    EXPECT_FALSE(file.page(6));
    ImageFile::stopLibrary();
}
