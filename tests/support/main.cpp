#include "Local/WebEngineSetup.h"
#include "Support/Files.h"
#include "support/QmlWarnings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

QtMessageHandler defaultHandler = nullptr;

/// Any QML warning fails the test that caused it.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isWarning = type == QtWarningMsg || type == QtCriticalMsg;
    if (isWarning && isAboutQml(context, message))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        defaultHandler(type, context, message);
}

/// Has the kernel refuse this program and its children handles on processes, as kernels before 5.3 and some
/// containers do.
void refuseProcessHandles()
{
    constexpr int refusal = SECCOMP_RET_ERRNO | ENOSYS;
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_send_signal, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_getfd, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, refusal),
    };
    const sock_fprog filter{.len = std::size(rules), .filter = rules};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0
        || ::syscall(SYS_pidfd_open, ::getpid(), 0) != -1) {
        std::fputs("The kernel does not refuse process handles as asked\n", stderr);
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsSet("DROVIK_TEST_WITHOUT_PROCESS_HANDLES"))
        refuseProcessHandles();
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No test may see or change the files of the person who runs it.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        qputenv(name, QFile::encodeName(home.path()));

    // Nor may it find an AI tool that they have installed.
    qputenv("DROVIK_AI_TOOLS_PATH", QFile::encodeName(home.filePath("tools")));

    // DROVIK_TEST_PLATFORM=xcb shows the windows. The windows open at the size that they have on a desktop's screen.
    const QString screens = home.filePath("screens.json");
    files::write(screens, R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600, "height": 1100,
                                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("DROVIK_TEST_PLATFORM", "offscreen:configfile=" + screens).toUtf8());
    const WebEngineApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    defaultHandler = qInstallMessageHandler(failOnQmlWarning);
    return RUN_ALL_TESTS();
}
