// SPDX-License-Identifier: MIT
// Writes the run-time pictures of the driver stage, "power_supply.jpg" and
// "power_supply2.jpg", with the same drawing code the window uses for its own layout pictures.

#include "circuit/schematicdrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

namespace {

// Encodes as JPEG at quality 95 whatever the path's suffix, and returns the outcome so that main
// can go on after a failed write.
bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "JPEG", 95)) {
        QTextStream(stdout) << "wrote " << path << '\n';
        return true;
    }
    QTextStream(stderr) << "could not write " << path << '\n';
    return false;
}

QImage atDesignSize(Schematic picture)
{
    return schematicImage(picture, schematicDesignSize(picture));
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; a platform already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    // The list includes the program name, so size 2 means exactly one argument.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: drawpictures <data-dir>\n";
        return 2;
    }
    const QDir data(args.at(1));
    // mkpath also succeeds when the directory already exists, so repeated runs work.
    if (!QDir().mkpath(data.path())) {
        QTextStream(stderr) << "could not create " << data.path() << '\n';
        return 1;
    }

    bool ok = true;
    // &= does not short-circuit: if this write fails, the second picture is still attempted and ok
    // stays false.
    ok &= save(
        atDesignSize(Schematic::DriverStageNpn), data.filePath(QStringLiteral("power_supply.jpg")));
    ok &= save(atDesignSize(Schematic::DriverStagePnp),
        data.filePath(QStringLiteral("power_supply2.jpg")));
    return ok ? 0 : 1;
}
