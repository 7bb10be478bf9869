#pragma once

#include "Support/Error.h"

/// A request that the client could not make, or that was refused.
class APIError : public Error {
public:
    /// `body` is the refusal's text, or a JSON object that carries it as `error`.
    static APIError http(int status, const QByteArray& body);
    static APIError notAnImage(const QByteArray& body);
    static APIError noServer();

private:
    using Error::Error;
};
