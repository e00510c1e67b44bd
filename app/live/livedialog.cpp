/*
 * Builds the form for picking a data source on the phone and steers one client through two
 * exchanges. Connecting reads the experiment's sources into the list; starting hands the chosen
 * one to the client, whose started signal accepts the dialog. List row i stands for m_sources[i],
 * so the two must stay in step. updateButtons derives from the client's state and the selected row
 * which controls may be used. takeClient finally passes the running client out.
 */
#include "livedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LiveDialog::LiveDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LiveDialog"));
    setWindowTitle(tr("Live-Messung (phyphox)"));

    auto *hint = new QLabel(tr("Schalte in phyphox im Menü des Experiments „Fernzugriff erlauben“ ein und gib die "
                               "Adresse ein, die das Telefon dann zeigt. Telefon und Rechner müssen im selben "
                               "Netz sein."),
                            this);
    hint->setWordWrap(true);

    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("http://192.168.0.17:8080"));
    m_connect = new QPushButton(tr("Verbinden"), this);
    m_connect->setObjectName(QStringLiteral("connect"));
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(m_address, 1);
    addressRow->addWidget(m_connect);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("sources"));
    m_quantity = new QComboBox(this);
    m_quantity->setObjectName(QStringLiteral("quantity"));
    // The item data holds the DiagramId, so quantity() and findData work by value and do not
    // depend on the order or language of the entries.
    m_quantity->addItem(tr("Ort s (m)"), int(DiagramS));
    m_quantity->addItem(tr("Geschwindigkeit v (m/s)"), int(DiagramV));
    m_quantity->addItem(tr("Beschleunigung a (m/s²)"), int(DiagramA));
    auto *quantityRow = new QFormLayout;
    quantityRow->addRow(tr("Aufnehmen als:"), m_quantity);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_start = buttons->addButton(tr("Aufnahme &starten"), QDialogButtonBox::AcceptRole);
    m_start->setObjectName(QStringLiteral("start"));
    // Return in the address connects; it must not reach "Abbrechen" on its way.
    m_start->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    // The start button runs the start; the dialog closes only once the phone measures.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(addressRow);
    layout->addWidget(m_title);
    layout->addWidget(m_list, 1);
    layout->addLayout(quantityRow);
    layout->addWidget(m_message);
    layout->addWidget(buttons);

    connect(m_connect, &QPushButton::clicked, this, &LiveDialog::connectPhone);
    connect(m_address, &QLineEdit::returnPressed, this, &LiveDialog::connectPhone);
    connect(m_start, &QPushButton::clicked, this, &LiveDialog::startRecording);
    // A guessed source also sets the quantity; for any other the user's choice stays. Row -1
    // (nothing selected) must be ruled out before the cast to size_t, which would turn it into a
    // huge index.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && std::size_t(row) < m_sources.size() && m_sources[std::size_t(row)].guessed)
            m_quantity->setCurrentIndex(m_quantity->findData(int(m_sources[std::size_t(row)].quantity)));
        updateButtons();
    });
    updateButtons();
}

void LiveDialog::setAddress(const QString &text)
{
    m_address->setText(text);
}

QString LiveDialog::address() const
{
    return m_address->text();
}

void LiveDialog::showMessage(const QString &message)
{
    m_message->setText(message);
}

void LiveDialog::updateButtons()
{
    // Busy is every state but Idle. A failed request puts the client back to Idle, which frees the
    // controls for another try.
    const bool busy = m_client && m_client->state() != PhyphoxClient::State::Idle;
    m_connect->setEnabled(!busy);
    m_address->setEnabled(!busy);
    m_list->setEnabled(!busy);
    m_quantity->setEnabled(!busy);
    m_start->setEnabled(!busy && m_client && m_list->currentRow() >= 0);
}

void LiveDialog::connectPhone()
{
    // An address that cannot be parsed ends here, with the previous client and its list left as
    // they were.
    const PhyphoxAddress address = ParsePhyphoxAddress(m_address->text());
    if (!address.ok) {
        showMessage(address.message);
        return;
    }
    delete m_client;
    m_sources.clear();
    m_list->clear();
    m_title->clear();
    // A client keeps the address it was constructed with, so each connect needs a new one.
    m_client = new PhyphoxClient(address, this);
    m_client->setTimeout(m_timeout);
    connect(m_client, &PhyphoxClient::configRead, this, &LiveDialog::showSources);
    // Serves a failed config and a failed start alike: the client is Idle before it emits failed,
    // so updateButtons enables the controls again.
    connect(m_client, &PhyphoxClient::failed, this, [this](const QString &message) {
        showMessage(message);
        updateButtons();
    });
    connect(m_client, &PhyphoxClient::started, this, [this] {
        showMessage(QString());
        accept();
    });
    showMessage(tr("Verbinde mit %1 …").arg(address.host));
    // readConfig leaves Idle before it returns, so the update after it already locks the controls.
    m_client->readConfig();
    updateButtons();
}

void LiveDialog::showSources(const std::vector<PhyphoxSource> &sources)
{
    // Stored before the list is filled, because selecting a row below looks its source up here.
    m_sources = sources;
    m_title->setText(tr("Experiment: %1").arg(m_client->title()));
    // The first guessed source is taken, and only a position replaces one that is none. With
    // guessed sources a, v, s, s the choice goes from row 0 to row 2 and stays there.
    int preferred = -1;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        m_list->addItem(sources[i].label);
        // A position is the clean source for a motion, an acceleration the next best.
        if (sources[i].guessed && (preferred < 0 || (sources[i].quantity == DiagramS &&
                                                      sources[std::size_t(preferred)].quantity != DiagramS)))
            preferred = int(i);
    }
    showMessage(QString());
    // Without a guess the first row is selected. An empty list keeps row -1, so the start button
    // stays disabled.
    m_list->setCurrentRow(preferred < 0 ? 0 : preferred);
    updateButtons();
}

void LiveDialog::startRecording()
{
    const int row = m_list->currentRow();
    if (!m_client || row < 0 || std::size_t(row) >= m_sources.size())
        return;
    showMessage(tr("Starte die Messung …"));
    m_client->start(m_sources[std::size_t(row)]);
    updateButtons();
}

PhyphoxClient *LiveDialog::takeClient()
{
    // Accepted alone is not enough: the recording may have ended since. Clearing m_client makes a
    // second call return nullptr, and clearing the parent keeps the dialog's destructor from
    // deleting a client the caller now owns.
    if (result() != QDialog::Accepted || !m_client || m_client->state() != PhyphoxClient::State::Recording)
        return nullptr;
    PhyphoxClient *client = m_client;
    m_client = nullptr;
    client->disconnect(this);
    client->setParent(nullptr);
    return client;
}

PhyphoxSource LiveDialog::source() const
{
    // Still answers after takeClient, since list and sources are kept; without a valid row it
    // gives a default source.
    const int row = m_list->currentRow();
    return row >= 0 && std::size_t(row) < m_sources.size() ? m_sources[std::size_t(row)] : PhyphoxSource();
}

DiagramId LiveDialog::quantity() const
{
    return DiagramId(m_quantity->currentData().toInt());
}
