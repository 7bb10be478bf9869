#pragma once

#include <QStringList>

#include <memory>
#include <optional>

/// Speaks one tool's stream of events on standard output.
class Voice {
public:
    static std::unique_ptr<Voice> of(const QString& tool, const QStringList& arguments);

    virtual ~Voice() = default;

    virtual QString version() const = 0;
    /// Nothing when the prompt comes on standard input.
    virtual std::optional<QString> prompt() const = 0;

    virtual void open(const QString& session) = 0;
    virtual void say(const QString& text) = 0;
    virtual void search() = 0;
    virtual void read(const QString& path) = 0;
    virtual void close(const QString& reply, const std::optional<QString>& error) = 0;

protected:
    QStringList m_arguments;
};

/// Writes to standard output in pieces that end in the middle of lines and of characters.
void writeAwkwardly(const QByteArray& bytes);
