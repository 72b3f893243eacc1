/*
 * Binds the boxes of one event type to the data module's current type record. User edits go out
 * through SetCampoTipo and SetTextoModelo, and Mostra brings the record back into the boxes
 * whenever the module emits tipoMudou. The flag m_carregando is up while Mostra fills the boxes,
 * so that loading is not taken for editing. Mostra ends with habilita, which opens or locks the
 * boxes according to the module's editing state.
 */
#include "events/PaginaTipoEvento.h"

#include "core/db/StoredDate.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/startup/QuorvelleVersion.h"
#include "events/LegendasArquivosEvento.h"
#include "events/dtmProgramacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimeEdit>
#include <QVBoxLayout>

PaginaTipoEvento::PaginaTipoEvento(TdmProgramacao &dm, MessageService &mensagens, QWidget *parent)
    : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("TipoDeEvento"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nome do Tipo de Evento"), texto(this, QStringLiteral("dbedtNomeTipoEvento"), QStringLiteral("Nome")));
    form->addRow(QStringLiteral("Nome do texto"), texto(this, QStringLiteral("dbedtTipoEventoNomeParaTexto"), QStringLiteral("NomeTexto")));
    form->addRow(QStringLiteral("Nome do arquivo 1"), texto(this, QStringLiteral("dbedtTipoEventoNomeArquivo1"), QStringLiteral("NomeArquivo1")));
    form->addRow(QStringLiteral("Nome do arquivo 2"), texto(this, QStringLiteral("dbedtTipoEventoNomeArquivo2"), QStringLiteral("NomeArquivo2")));
    layout->addLayout(form);

    auto *padrao = new QGroupBox(QStringLiteral(" Padrão temporal "), this);
    auto *fp = new QFormLayout(padrao);
    m_horario = new QTimeEdit(padrao);
    m_horario->setObjectName(QStringLiteral("mskedtHorarioPadrao"));
    m_horario->setDisplayFormat(QStringLiteral("HH:mm"));
    // timeChanged also fires when Mostra sets the time, hence the guard. The field holds a date
    // and a time, but the page reads back the time alone: 19:30 is written as 12 December 1995
    // 19:30 and shown as 19:30.
    connect(m_horario, &QTimeEdit::timeChanged, this, [this](const QTime &t) {
        if (!m_carregando)
            m_dm.SetCampoTipo(QStringLiteral("HorarioPadrao"), StoredDate::wallClock(QDate(1995, 12, 12), t));
    });
    fp->addRow(QStringLiteral("Horário padrão"), m_horario);
    // Made by texto, so this box is also loaded by Mostra and locked by habilita through m_campos,
    // although it sits in the inner group.
    QLineEdit *duracao = texto(padrao, QStringLiteral("mskedtDuracaoPadrao"), QStringLiteral("DuracaoPadrao"));
    duracao->setInputMask(QStringLiteral("990:00;_"));
    fp->addRow(QStringLiteral("Duração padrão (hhh:mm)"), duracao);
    m_semanal = new QCheckBox(QStringLiteral("Semanal"), padrao);
    m_semanal->setObjectName(QStringLiteral("dbchkSemanal"));
    // Mostra calls setChecked, which emits toggled again; without the guard, loading a record
    // would write to it and call Mostra from within itself. After a user's click, Mostra runs to
    // reload the boxes and let habilita open or close the weekday list.
    connect(m_semanal, &QCheckBox::toggled, this, [this](bool v) {
        if (m_carregando)
            return;
        m_dm.SetCampoTipo(QStringLiteral("Semanal"), v ? QStringLiteral("S") : QStringLiteral("N"));
        Mostra();
    });
    fp->addRow(m_semanal);
    m_dia = new QComboBox(padrao);
    m_dia->setObjectName(QStringLiteral("dblcDiaSemana"));
    // Item 0 is blank and carries no data; it stands for a type without a weekday, and Mostra
    // falls back to it.
    m_dia->addItem(QString());
    const char *dias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    // The codes are text, from "1" for Domingo to "7" for Sábado, because Mostra searches with the
    // field's text: "3" selects Terça.
    for (int i = 0; i < 7; ++i)
        m_dia->addItem(QString::fromUtf8(dias[i]), QString::number(i + 1));
    // activated fires for the user's choice and not for setCurrentIndex, so no loading guard is
    // needed here.
    connect(m_dia, &QComboBox::activated, this,
            [this](int i) { m_dm.SetCampoTipo(QStringLiteral("DiaDaSemana"), m_dia->itemData(i)); });
    fp->addRow(QStringLiteral("Dia da semana"), m_dia);
    layout->addWidget(padrao);

    m_modelo = new TfraRTFQuorvelle(mensagens, QuorvelleVersion::ApplicationTitle(), this);
    m_modelo->setObjectName(QStringLiteral("fraRTFTipoEvento"));
    // Every change of the template reaches the record, not only the first one.
    connect(m_modelo->rchedtDesc()->document(), &QTextDocument::contentsChanged, this, [this] {
        // Loading a template changes the document too; unguarded, merely showing a type would
        // write its text back to the record.
        if (!m_carregando)
            m_dm.SetTextoModelo(m_modelo->rchedtDesc()->Rtf());
    });
    // The template shares the lower part with the type's standard tasks.
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcTipoEvento"));
    m_abas->addTab(m_modelo, QStringLiteral("Modelo do Texto"));
    layout->addWidget(m_abas, 1);
    connect(&m_dm, &TdmProgramacao::focaCampo, this, &PaginaTipoEvento::focaCampo);
    connect(&m_dm, &TdmProgramacao::tipoMudou, this, &PaginaTipoEvento::Mostra);
}

// Makes a text box and registers it in m_campos, from which Mostra, habilita and focaCampo reach
// it. textEdited ignores setText, so loading a value does not write it back. The field name is
// captured by value because the connection outlives this call.
QLineEdit *PaginaTipoEvento::texto(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    m_campos.insert(e, campo);
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) { m_dm.SetCampoTipo(campo, t); });
    return e;
}

void PaginaTipoEvento::Mostra()
{
    m_carregando = true;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        it.key()->setText(m_dm.CampoTipo(it.value()).toString());
    m_horario->setTime(StoredDate::wallClock(m_dm.CampoTipo(QStringLiteral("HorarioPadrao"))).time());
    m_semanal->setChecked(m_dm.CampoTipo(QStringLiteral("Semanal")).toString() == QLatin1String("S"));
    // findData gives -1 for an empty or unknown weekday, and qMax turns that into the blank item
    // 0.
    m_dia->setCurrentIndex(qMax(0, m_dia->findData(m_dm.CampoTipo(QStringLiteral("DiaDaSemana")).toString())));
    m_modelo->SetLegenda(LegendasArquivosEvento::Para(m_dm.CampoTipo(QStringLiteral("Nome")).toString()).modelo);
    m_modelo->SetMudouDimensoes(true);  // the edit grows to the text loaded
    if (m_dm.TextoModelo().trimmed().isEmpty())
        m_modelo->Limpa();
    else
        m_modelo->MostraTexto(m_dm.TextoModelo());
    // The flag drops only after the last box is filled, since the template's text is loaded last
    // and its change signal checks it too.
    m_carregando = false;
    habilita();
}

// Reads the state of m_semanal, so it must run after Mostra has set that box. Text boxes become
// read-only instead of disabled, which still lets their text be selected and copied.
void PaginaTipoEvento::habilita()
{
    const bool editando = m_dm.EditandoTipo();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        it.key()->setReadOnly(!editando);
    m_horario->setEnabled(editando);
    m_semanal->setEnabled(editando);
    m_dia->setEnabled(editando && m_semanal->isChecked());
    m_modelo->rchedtDesc()->setReadOnly(!editando);
}

// Moves the focus to the box of the field the data module names. The time and weekday boxes are
// not in m_campos and are matched by name first; the loop then covers the text boxes.
void PaginaTipoEvento::focaCampo(const QString &campo)
{
    if (campo == QLatin1String("HorarioPadrao"))
        m_horario->setFocus();
    else if (campo == QLatin1String("DiaDaSemana"))
        m_dia->setFocus();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        if (it.value() == campo)
            it.key()->setFocus();
}
