// drovik-request: sends requests to the backend, one JSON object per line of standard input, and prints one line
// per reply. `drovik-request --help` says how.

#include "../HeadlessApplication.h"
#include "Local/LocalBackend.h"
#include "Local/LocalURLProtocol.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/JsonDecoding.h"
#include "Support/Settings.h"

#include <QElapsedTimer>

#include <iostream>

namespace {

constexpr char help[] = R"(Usage: drovik-request [--help]

Sends requests to Drovik's backend, on the library that the application uses, and prints one line for each reply.
Each line of standard input is one request, a JSON object:

  {"method": "POST", "url": "/api/screen?set=s&page=a", "contentType": "image/png", "bodyFile": "a.png"}

  url          the address, from "/" (required)
  method       GET unless given
  body         a text to send
  bodyFile     a file whose bytes to send, in place of "body"
  contentType  the body's type
  saveTo       a file to write the reply's body to, in place of printing it

Each line of standard output answers one request:

  {"status": 200, "mime": "application/json", "headers": {...}, "ms": 12.3, "body": "{\"ok\":true}"}

or {"error": "..."} when the request could not be sent. Blank lines are skipped; the program ends with its input.
The render cache keeps to the size that "cache.megabytes" in the settings file gives, as the application's does.
While the application has the library open, drovik-request refuses it and exits with status 1.
)";

// No value means the end of the input. A blank line gives an empty array instead, so that serve
// can skip it and read on.
std::optional<QByteArray> readLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return QByteArray::fromStdString(line);
}

Request requestFrom(const QJsonObject& order)
{
    const std::optional<QString> url = json::string(order["url"]);
    if (!url)
        throw Error("Expected a JSON object with a \"url\"");

    // Without "body" this is empty but set, which makes a request with no body valid. Only a
    // "bodyFile" that can't be read leaves it unset.
    std::optional<QByteArray> body = order["body"].toString().toUtf8();
    if (const std::optional<QString> file = json::string(order["bodyFile"]))
        body = files::read(*file);
    if (!body)
        throw Error("Couldn’t read the \"bodyFile\"");

    // "/api/config" goes behind the backend's base address; anything that doesn't start with a
    // slash is taken as a full address.
    const QUrl address(url->startsWith(u'/') ? LocalBackend::baseURL.toString() + *url : *url);
    return Request::fromUrl(address, order["method"].toString(), *body, order["contentType"].toString());
}

// An exception becomes an "error" report here, so one bad request costs one reply and the loop in
// serve goes on.
QCoro::Task<QJsonObject> answer(Carrier& carrier, QJsonObject order)
{
    try {
        const Request request = requestFrom(order);
        // The clock starts after the request is built, so reading a "bodyFile" doesn't count.
        QElapsedTimer clock;
        clock.start();
        const Response response = co_await carrier.send(request);

        // The time is rounded to a tenth of a millisecond: 12,345,678 ns / 1e5 rounds to 123,
        // which gives 12.3.
        QJsonObject report{{"status", response.status},
                           {"mime", response.mime},
                           {"headers", json::encode(response.headers)},
                           {"ms", std::round(clock.nsecsElapsed() / 1e5) / 10}};
        if (const std::optional<QString> file = json::string(order.value("saveTo")))
            files::write(*file, response.body);
        else
            report.insert("body", QString::fromUtf8(response.body));
        // With "saveTo" the report has no "body" at all. Bytes that aren't UTF-8 would not survive
        // the conversion to text, so a picture is better saved to a file.
        co_return report;
    } catch (const std::exception& error) {
        co_return QJsonObject{{"error", describe(error)}};
    }
}

// Answers one request at a time: the next line is read only after the last reply is printed, so
// replies come in the order of the requests.
QCoro::Task<> serve(Carrier& carrier)
{
    // Another process's library is not ours to touch. Any other failure is every reply's to report.
    try {
        co_await carrier.open();
    } catch (const LibraryInUse& refusal) {
        std::cerr << describe(refusal).toStdString() << std::endl;
        QCoreApplication::exit(EXIT_FAILURE);
        // Returns before any input is read, so no request reaches a library that another process
        // holds.
        co_return;
    } catch (const std::exception&) {
    }
    // Reading in the background keeps the main thread free for renders that an earlier request started.
    while (const std::optional<QByteArray> line = co_await inBackground(readLine)) {
        if (line->trimmed().isEmpty())
            continue;
        // A line that isn't a JSON object becomes an empty one, which requestFrom refuses for its
        // missing "url". It still gets its line of output.
        const QJsonObject report = co_await answer(carrier, json::parse(*line).value_or(QJsonValue()).toObject());
        // std::endl flushes, so a caller on a pipe that waits for this reply before it sends the
        // next request isn't left hanging.
        std::cout << json::serialize(report).toStdString() << std::endl;
    }
    QCoreApplication::exit();
}

} // namespace

int main(int argc, char** argv)
{
    // Either branch returns, so the first argument decides, before an application or a backend is
    // made. Wrong usage exits with 2, a library in use with 1.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == "--help" || argument == "-h") {
            std::cout << help;
            return EXIT_SUCCESS;
        }
        std::cerr << "drovik-request takes no argument but --help, and reads its requests from standard input.\n";
        return 2;
    }
    const WebEngineApplication application = headlessApplication(argc, argv);

    LocalBackend::Options options;
    const Settings settings;
    options.cacheLimit = RenderCache::limitIn(settings);
    LocalBackend backend(options);
    LocalURLProtocol carrier(backend);
    // Runs up to its first wait, and the event loop below carries it on. The backend and the
    // carrier live in main, so they outlast the loop that uses them.
    serve(carrier);
    return QApplication::exec();
}
