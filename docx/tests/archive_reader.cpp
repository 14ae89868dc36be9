#include "docx/tests/archive_reader.h"

#include <zip.h>

#include <gtest/gtest.h>

namespace tesvan::test {

std::vector<TArchiveEntry> ReadArchive(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(archive, nullptr) << "libzip error " << error;
    if (!archive) return {};
    std::vector<TArchiveEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        EXPECT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        TArchiveEntry entry{stat.name, std::string(stat.size, '\0'), stat.comp_method, stat.crc};
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        EXPECT_NE(file, nullptr) << stat.name;
        if (file) {
            // Reading to the end is what makes libzip compare the CRC.
            EXPECT_EQ(zip_fread(file, entry.content.data(), stat.size), static_cast<zip_int64_t>(stat.size));
            char extra;
            EXPECT_EQ(zip_fread(file, &extra, 1), 0) << "CRC or size mismatch in " << stat.name;
            zip_fclose(file);
        }
        entries.push_back(std::move(entry));
    }
    zip_discard(archive);
    return entries;
}

}  // namespace tesvan::test
