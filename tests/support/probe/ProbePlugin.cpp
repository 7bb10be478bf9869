#include "support/probe/Probe.h"

#include <QGenericPlugin>

/// Has Qt put a `Probe` into any program that is started with QT_QPA_GENERIC_PLUGINS=probe.
class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

#include "ProbePlugin.moc"
