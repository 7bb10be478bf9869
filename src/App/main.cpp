#include "App/Application.h"
#include "Local/WebEngineSetup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    setUpWebEngine();
    const QApplication qt(argc, argv);
    QApplication::setApplicationName("Drovik");

    const Application application({});
    return QApplication::exec();
}
