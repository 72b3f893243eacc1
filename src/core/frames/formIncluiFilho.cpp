/*
 * Lets the user pick one entity from a combo box and records the pick in the shared TMainSettings
 * rather than returning it. The caller sets the group title and the rows first; showing the dialog
 * runs FormShow, which preselects a row and sets the state of "OK". Confirma then writes the flag,
 * the code and the name before accepting, while Cancela only lowers the flag.
 */
#include "core/frames/formIncluiFilho.h"

#include "core/frames/ModeloDeLista.h"
#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "core/mainsettings/TMainSettings.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmIncluiFilho::TfrmIncluiFilho(TMainSettings &settings, const QString &applicationTitle, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_titulo(applicationTitle), m_group(new QGroupBox(this)),
      m_lookup(new QComboBox(m_group)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancela(new QPushButton(QStringLiteral("Cancela"), this))
{
    setObjectName(QStringLiteral("frmIncluiFilho"));
    m_group->setObjectName(QStringLiteral("grpbxTituloEntidade"));
    m_lookup->setObjectName(QStringLiteral("dblcEntidadeFilha"));
    // The filter sees the box's FocusOut and Enter events, which have no signals to connect to.
    m_lookup->installEventFilter(this);
    // A list of every person of a large church.
    U_OV_ComboBoxesQUORVELLE::DimensionaPorLetras(m_lookup);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancela->setObjectName(QStringLiteral("btnCancela"));
    connect(m_ok, &QPushButton::clicked, this, &TfrmIncluiFilho::Confirma);
    connect(m_cancela, &QPushButton::clicked, this, &TfrmIncluiFilho::Cancela);
    connect(m_lookup, &QComboBox::currentIndexChanged, this, &TfrmIncluiFilho::atualizaOK);

    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_lookup);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addLayout(buttons);
    resize(420, 130);
    m_ok->setEnabled(false);
}

void TfrmIncluiFilho::SetTituloEntidade(const QString &title)
{
    m_group->setTitle(title);
}

void TfrmIncluiFilho::SetLista(const JetRecordset &rows, const QString &keyField, const QString &listField)
{
    m_keyField = keyField;
    // With the signals blocked, atualizaOK does not run during the swap; FormShow sets "OK" when
    // the dialog is shown.
    const QSignalBlocker block(m_lookup);
    // The box reads each name from the rows as it shows it; the model it had is its own and goes.
    m_lookup->setModel(new ModeloDeLista(rows, rows.columnIndex(keyField), rows.columnIndex(listField), m_lookup));
    // No row is chosen yet, so FormShow picks row 0 unless the caller has selected another one
    // before showing.
    m_lookup->setCurrentIndex(-1);
}

void TfrmIncluiFilho::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

// The first candidate is chosen beforehand; an empty list leaves "OK" off.
void TfrmIncluiFilho::FormShow()
{
    setWindowTitle(m_titulo);
    if (m_lookup->count() > 0 && m_lookup->currentIndex() < 0)
        m_lookup->setCurrentIndex(0);
    // Called outright because no signal arrives when a row was already current or the list is
    // empty.
    atualizaOK();
}

void TfrmIncluiFilho::atualizaOK()
{
    m_ok->setEnabled(!m_lookup->currentText().trimmed().isEmpty());
}

void TfrmIncluiFilho::Confirma()
{
    const QString shown = m_lookup->currentText();
    if (shown.trimmed().isEmpty())
        return;
    m_settings.SetEscolheuEntidade(true);
    // Only a key field named like "CodPessoa" gives a number to store; with another name the code
    // in the settings stays as it was.
    if (m_keyField.contains(QLatin1String("Cod"), Qt::CaseInsensitive))
        m_settings.SetCodEntidadeFilha(m_lookup->currentData().toInt());
    m_settings.SetNomeEntidadeFilha(shown);
    accept();
}

void TfrmIncluiFilho::Cancela()
{
    m_settings.SetEscolheuEntidade(false);
    reject();
}

bool TfrmIncluiFilho::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lookup) {
        // The summary is fetched on mouse entry and kept as the tooltip while it contains the
        // shown name. The title must match " Pessoas " with both spaces.
        if (event->type() == QEvent::FocusOut)
            atualizaOK();
        else if (event->type() == QEvent::Enter && m_resumo && m_group->title() == QLatin1String(" Pessoas ")
                 && m_lookup->currentIndex() >= 0 && !m_lookup->toolTip().contains(m_lookup->currentText()))
            m_lookup->setToolTip(m_resumo(m_lookup->currentData()));
    }
    return QDialog::eventFilter(watched, event);
}
