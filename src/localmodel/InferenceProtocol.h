#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The records of the local inference server's OpenAI-style endpoints, as the engine
// reads and writes them.
namespace tolvi::InferenceProtocol {

// Where the runtime serves the local model.
QUrl defaultBaseUrl();

// `base` with `path` appended as a path component.
QUrl endpoint(const QUrl &base, const QString &path);

struct Health {
    QString status;
};

struct Models {
    struct Model {
        QString id;
    };
    QList<Model> data;
};

struct Completion {
    struct Choice {
        std::optional<QString> finishReason;
        std::optional<QString> content; // message.content
    };
    QString model;
    QList<Choice> choices;
};

// Each throws DecodingError when the body lacks a required member or has a wrong type.
Health decodeHealth(const QByteArray &body);
Models decodeModels(const QByteArray &body);
Completion decodeCompletion(const QByteArray &body);

// The compact chat-completion request: one user message and fixed sampling.
QByteArray chatCompletionBody(const QString &model, const QString &prompt, double temperature);

} // namespace tolvi::InferenceProtocol
