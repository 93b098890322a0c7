#pragma once
// Stands in for the file-open dialog: each queued answer is a chosen path or a cancel.

#include "platform/ui/FileOpenService.h"
#include "support/ui/Recorder.h"

namespace ui::test {

class FileOpenRecorder : public Recorder<FileOpenService, FileOpenRequest, std::optional<std::string>> {
public:
    void choose(std::string windows1252Path) { answer(std::move(windows1252Path)); }
    void cancel() { answer(std::nullopt); }

    std::optional<std::string> choose(const FileOpenRequest& request) override { return next(request, std::nullopt); }
};

} // namespace ui::test
