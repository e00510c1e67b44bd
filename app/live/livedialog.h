// "Live-Messung (phyphox)": the teacher types the address phyphox shows when
// its remote access is on, connects, chooses one of the experiment's buffers
// and what it measures, and starts the measurement. The dialog is accepted
// once the phone measures; the caller then takes the started client (and
// connects to it before it returns to the event loop, so that no samples
// pass unseen).
#pragma once

#include "phyphoxclient.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class LiveDialog : public QDialog {
    Q_OBJECT

public:
    explicit LiveDialog(QWidget *parent = nullptr);

    void setAddress(const QString &text);
    QString address() const;
    // The timeout of each request of the client the dialog makes (4 s by default).
    void setClientTimeout(int milliseconds) { m_timeout = milliseconds; }

    // After the dialog was accepted: the client, recording, from now on the
    // caller's (its parent is cleared); nullptr before or when taken.
    PhyphoxClient *takeClient();
    // The chosen source and the diagram its values go into.
    PhyphoxSource source() const;
    DiagramId quantity() const;

private:
    void connectPhone();
    void showSources(const std::vector<PhyphoxSource> &sources);
    void startRecording();
    void showMessage(const QString &message);
    void updateButtons();

    QLineEdit *m_address;
    QPushButton *m_connect;
    QLabel *m_title;
    QListWidget *m_list;
    QComboBox *m_quantity;
    QLabel *m_message;
    QPushButton *m_start;
    PhyphoxClient *m_client = nullptr;
    std::vector<PhyphoxSource> m_sources;
    int m_timeout = 4000;
};
