/*
 * Forwards preparation and translation to the owned session, and skips preparation when the
 * session has no source language.
 */
#include "engines/system/SystemTranslationEngine.h"

namespace tolvi {

SystemTranslationEngine::SystemTranslationEngine(std::unique_ptr<SystemTranslationSession> session)
    : session_(std::move(session))
{
}

QCoro::Task<void> SystemTranslationEngine::prepare(CancellationToken token)
{
    if (!session_->sourceLanguage())
        co_return;
    co_await session_->prepareTranslation(token);
}

QCoro::Task<QString> SystemTranslationEngine::translate(QString text, CancellationToken token)
{
    // The session's result, or any exception it throws, reaches the caller unchanged.
    co_return co_await session_->translate(text, token);
}

} // namespace tolvi
