/*
 * Declares the plugin object through which Qt Designer learns about the bar: the metadata and
 * interface macros let it be found and cast at run time, and the overrides answer Designer's
 * questions with constant texts or new objects, so the class keeps no state.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers ProgMeter in Qt Designer's widget box, so layouts can place bars.
class ProgMeterDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit ProgMeterDesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    // A bar takes no child widgets, so Designer must not offer it as a place to drop others.
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};
