#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tw::exchange::ui {

// Where the mail password lives: never in the INI file. The desktop's
// secret store in the program, a memory-only store where none runs and in
// tests. Calls may answer later (the secret service is asynchronous).
class PasswordVault : public QObject
{
    Q_OBJECT
public:
    struct ReadResult
    {
        bool available = true;           // false: no secret store to ask
        std::optional<QString> password; // nullopt: none stored for the key
        QString error;
    };

    using QObject::QObject;
    virtual void read(const QString& key, std::function<void(const ReadResult&)> done) = 0;
    // done(true) once stored; done(false, why) when it could not be.
    virtual void write(const QString& key, const QString& password,
                       std::function<void(bool ok, const QString& error)> done) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace tw::exchange::ui
