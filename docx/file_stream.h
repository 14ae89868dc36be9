// The archive's file. It is written under a temporary name in the target's folder and
// takes the target's name only in Commit, after every byte is on disk, so a failed
// save never leaves a partial document and never harms the one already there.
#pragma once

#include <string>

#include "docx/stream.h"

namespace tesvan {

class TFileStream final : public TStream {
public:
    // Creates the temporary file; throws std::runtime_error
    // ("Cannot create file "<fileName>". <system error text>") when it cannot.
    explicit TFileStream(const std::string& fileName);
    // Closes and removes the temporary file unless Commit succeeded.
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    // Flushes, syncs and closes the file, then renames it over the target.
    void Commit();

private:
    void Deliver(std::string_view bytes) override;

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace tesvan
