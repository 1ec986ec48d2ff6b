/*
 * Builds the message of a RecognitionError from its code; only missingLanguageData puts the
 * package into its text.
 */
#include "recognition/RecognitionError.h"

namespace tolvi {

namespace {

QString describe(RecognitionError::Code code, const QString &package)
{
    switch (code) {
    case RecognitionError::Code::missingLanguageData:
        return QStringLiteral("缺少文字识别的语言数据。请安装 Debian 软件包 %1。").arg(package);
    case RecognitionError::Code::engineFailed:
        return QStringLiteral("文字识别引擎无法加载语言数据。请重新安装 tesseract-ocr 的语言数据软件包。");
    case RecognitionError::Code::timedOut:
        return QStringLiteral("文字识别超时。请选择较小的区域后再试。");
    case RecognitionError::Code::unreadableImage:
        return QStringLiteral("无法读取这张图片。");
    case RecognitionError::Code::imageTooLarge:
        return QStringLiteral("图片太大，无法识别。");
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    Q_UNREACHABLE();
}

} // namespace

// The package is kept as well, so equality compares both code and package.
RecognitionError::RecognitionError(Code code, const QString &package)
    : Error(describe(code, package))
    , code_(code)
    , package_(package)
{
}

} // namespace tolvi
