#include "shell/save/SaveFailureNotice.h"

#include <cerrno>

#include "engine/platform/Device.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

namespace {

/// In plain words where the reason is a common one, and in the system's own words where it is not.
std::string DescribeFailure(const SaveOutcome& failure) {
    const std::error_condition reason = failure.error.default_error_condition();
    if (reason.category() == std::generic_category()) {
        switch (reason.value()) {
            case EACCES:
            case EPERM:
            case EROFS:
                return Tr("文件夹不允许写入");
            case ENOSPC:
            case EDQUOT:
                return Tr("磁盘已满");
            default:
                break;
        }
    }
    return failure.error ? failure.error.message() : failure.what;
}

}  // namespace

void SaveFailureNotice::WarnOfLossAtQuit(const SaveOutcome& failure) {
    Device::Current().ShowMessage(Tr("进度未能保存"),
                                  Tr("游戏无法存档，上次存档后的进度已经丢失。\n原因：{0}。\n文件夹：{1}",
                                     DescribeFailure(failure), FileManager::Instance().GetPath("")));
}

void SaveFailureNotice::Hear(const SaveOutcome& outcome) {
    const bool wasFailing = std::exchange(_isFailing, !outcome.isSaved);
    if (!_isFailing || wasFailing) return;
    CommonUI::ShowAlert(Tr("无法存档"), Tr("原因：{0}。\n文件夹：{1}\n"
                                           "游戏会继续尝试存档。若在此之前关闭游戏，上次存档后的进度将会丢失。",
                                           DescribeFailure(outcome), FileManager::Instance().GetPath("")));
}
