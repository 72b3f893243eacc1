/*
 * Shows a date-and-time field as text and lets the user change it through a picker that is hidden
 * until asked for. Field signals flow into carrega and atualizaBotoes, which refresh the text and
 * the buttons. In the other direction a button calls abrePicker, and Enter, loss of focus or a
 * click on the calendar calls Grava, which writes the picker's value back. The field's editing
 * state is checked both on opening and on writing, since it may change in between.
 */
#include "core/frames/framDBDataHora.h"

#include "core/frames/DataFieldLink.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TfraDBDataHora::TfraDBDataHora(QWidget *parent)
    : QGroupBox(QStringLiteral(" Evento "), parent), m_edit(new QLineEdit(this)), m_picker(new QDateTimeEdit(this)),
      m_data(new QToolButton(this)), m_hora(new QToolButton(this))
{
    setObjectName(QStringLiteral("fraDBDataHora"));
    m_edit->setObjectName(QStringLiteral("dbedtDataHora"));
    m_edit->setReadOnly(true);
    m_picker->setObjectName(QStringLiteral("dtpckDataHora"));
    m_picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // Stored dates carry no time zone (they come as UTC): a picker in local
    // time would move them by the zone's offset.
    m_picker->setTimeSpec(Qt::UTC);
    m_picker->hide();
    // The filter is how this box learns of Enter and of focus leaving the picker; see eventFilter.
    m_picker->installEventFilter(this);
    m_data->setObjectName(QStringLiteral("btnAjustaData"));
    m_data->setText(QStringLiteral("Data"));
    m_data->setToolTip(QStringLiteral("Ajusta a data"));
    m_hora->setObjectName(QStringLiteral("btnAjustaHora"));
    m_hora->setText(QStringLiteral("Hora"));
    m_hora->setToolTip(QStringLiteral("Ajusta a hora"));
    connect(m_data, &QToolButton::clicked, this, &TfraDBDataHora::AjustaData);
    connect(m_hora, &QToolButton::clicked, this, &TfraDBDataHora::AjustaHora);
    // Copies what the field shows into the picker while the record is browsed.
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        // While the record is edited the picker holds the user's choice, so a change of the shown
        // text must not overwrite it. With no field, or a closed one, the picker keeps its last
        // value.
        if (m_field && m_field->IsOpen() && !m_field->IsEditing() && !QApplication::closingDown())
            m_picker->setDateTime(m_field->Value().toDateTime());
    });

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_picker, 1);
    layout->addWidget(m_data);
    layout->addWidget(m_hora);
    atualizaBotoes();
}

// A value that does not convert to a valid date and time, such as a null one, gives an empty
// string. 5 March 2024 at 14:07:09 gives "05/03/2024 14:07:09".
QString TfraDBDataHora::Formata(const QVariant &value)
{
    const QDateTime dateTime = value.toDateTime();
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

void TfraDBDataHora::SetDataField(DataFieldLink *field)
{
    // Drops every connection from the old field to this box, so that a field no longer shown
    // cannot change the text or the buttons. Passing null just detaches the box.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (m_field) {
        connect(m_field, &DataFieldLink::ValueChanged, this, &TfraDBDataHora::carrega);
        connect(m_field, &DataFieldLink::StateChanged, this, &TfraDBDataHora::atualizaBotoes);
    }
    // The signals tell only of later changes, so the present value and state are read at once.
    // With no field this blanks the text and disables both buttons.
    carrega();
    atualizaBotoes();
}

void TfraDBDataHora::carrega()
{
    m_edit->setText(m_field && m_field->IsOpen() ? Formata(m_field->Value()) : QString());
}

void TfraDBDataHora::atualizaBotoes()
{
    const bool editing = m_field && m_field->IsEditing();
    m_data->setEnabled(editing);
    m_hora->setEnabled(editing);
}

void TfraDBDataHora::abrePicker(bool date)
{
    if (!m_field || !m_field->IsEditing())
        return;
    const QDateTime current = m_field->Value().toDateTime();
    // An empty field leaves the picker at the value it already had, and that is what Grava writes
    // if the user changes nothing.
    if (current.isValid())
        m_picker->setDateTime(current);
    // One format for both, so that choosing the date keeps the time and the
    // reverse; the mode only puts the cursor on the part to change.
    m_picker->setCalendarPopup(date);
    // Only the chosen section differs between the buttons. Changing the day of 05/03/2024 14:07:09
    // to 20 writes 20/03/2024 14:07:09, with the time kept.
    m_picker->setCurrentSection(date ? QDateTimeEdit::DaySection : QDateTimeEdit::HourSection);
    m_picker->setToolTip(date ? QStringLiteral("Aperte a seta para escolher a nova data.")
                              : QStringLiteral("Coloque o mouse onde quiser alterar (hora/min/seg), e aperte as "
                                               "setas à direita para ajustar. Aperte <ENTER> para terminar a "
                                               "edição."));
    m_picker->show();
    m_picker->setEnabled(true);
    m_picker->setFocus();
    // Without the calendar popup calendarWidget() returns null, hence the test. The unique
    // connection stops repeated openings from stacking up calls to Grava for a single click.
    if (date && m_picker->calendarWidget())
        connect(m_picker->calendarWidget(), &QCalendarWidget::clicked, this, &TfraDBDataHora::Grava,
                Qt::UniqueConnection);
}

void TfraDBDataHora::AjustaData()
{
    abrePicker(true);
}

void TfraDBDataHora::AjustaHora()
{
    abrePicker(false);
}

void TfraDBDataHora::Grava()
{
    // Several events can end one choice. Hiding a focused picker moves the focus away, and that
    // focus-out calls Grava again; the picker is no longer visible by then, so the value is
    // written once.
    if (!m_picker->isVisible())
        return;
    m_picker->hide();
    // If editing ended while the picker was open, the choice is dropped and the field stays as it
    // was.
    if (m_field && m_field->IsEditing())
        m_field->SetValue(m_picker->dateTime());
}

// Enter or leaving the picker ends the choice; other keys keep it open.
bool TfraDBDataHora::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picker) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Grava();
                // Enter is consumed here, so it does not go on to the picker or to a default
                // button of the surrounding dialog.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Focus-out is not consumed: the picker still needs it for its own handling.
            Grava();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
