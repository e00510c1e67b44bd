// Datei → Live-Messung (phyphox): the dialog finds the phone and starts its
// measurement; its samples go into the lesson as they arrive, on the motion's
// time grid, until the motion is full, the teacher stops it (Esc) or the
// phone is lost. See app/live and Lesson::startLive.
#include "mainwindow.h"

#include "livedialog.h"
#include "liverecording.h"

#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

namespace {

const char *const AddressKey = "live/address";

} // namespace

void MainWindow::startLiveMeasurement()
{
    if (m_live)
        return;
    Lesson &lesson = m_form->lesson();
    if (lesson.document().locked())
        return;
    LiveDialog dialog(this);
    QSettings settings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento"));
    dialog.setAddress(settings.value(QLatin1String(AddressKey)).toString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.setValue(QLatin1String(AddressKey), dialog.address());
    PhyphoxClient *client = dialog.takeClient();
    if (!client)
        return;
    auto *recording = new LiveRecording(lesson.document().world().duration, this);
    client->setParent(recording);
    m_live = recording;
    lesson.startLive(dialog.quantity());
    // Connected before the event loop runs again: no sample passes unseen.
    connect(recording, &LiveRecording::sampleReady, this,
            [this](int index, float value) { m_form->lesson().liveSample(index, value); });
    connect(recording, &LiveRecording::finished, this, [this, recording](bool lost, const QString &message) {
        m_form->lesson().endLive();
        recording->deleteLater();
        if (!message.isEmpty()) {
            statusBar()->showMessage(message, 15000);
            if (lost) {
                auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lorvento"), message,
                                            QMessageBox::Ok, this);
                box->setObjectName(QStringLiteral("liveEnded"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            }
        }
    });
    recording->follow(client);
}

void MainWindow::stopLiveMeasurement()
{
    if (!m_live)
        return;
    if (auto *client = m_live->findChild<PhyphoxClient *>())
        client->stop();
}
