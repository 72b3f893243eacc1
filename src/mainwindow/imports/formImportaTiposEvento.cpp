/*
 * Import window for event types, inserted singly after their time, duration, weekly flag and day
 * have been adjusted. Making a row current copies its candidate into the editors through
 * Seleciona; Inserir builds a changed copy through editado and hands it to Insere. Edits are not
 * written back to m_candidatos, so moving to another row drops them. HorarioCorrigido repairs the
 * two masked boxes while the user types and again when the copy is built.
 */
#include "mainwindow/imports/formImportaTiposEvento.h"

#include "mainwindow/imports/HorarioCorrigido.h"
#include "mainwindow/widgets/LinhaDeBotoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TfrmImportaTiposEvento::TfrmImportaTiposEvento(ImportacaoDeListas &importacao,
                                               const ImportacaoDeListas::Definicao &definicao,
                                               const QList<ImportacaoDeListas::Candidato> &candidatos,
                                               MessageService &messages, QWidget *parent)
    : JanelaDeImportacao(importacao, definicao, candidatos, messages, parent)
{
    setObjectName(QStringLiteral("frmImportaTiposEvento"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Tipo de evento (altere o horário e a duração padrão para se adequar à sua igreja)"), this));
    // The handler fills editors that are created further down, so no row may become current before
    // the constructor has made them. Row -1 means that no row is current.
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Seleciona(row);
    });
    layout->addWidget(m_lista, 1);
    auto *form = new QFormLayout;
    // In the mask "9" is a required digit, "0" an optional one, and ";_" shows unfilled places as
    // "_".
    m_horario = caixaCorrigida(QStringLiteral("mskedtHorarioPadrao"), QStringLiteral("09:99;_"),
                               &HorarioCorrigido::HoraCorrigida);
    m_duracao = caixaCorrigida(QStringLiteral("mskedtDuracaoPadrao"), QStringLiteral("009:99;_"),
                               &HorarioCorrigido::DuracaoCorrigida);
    m_semanal = new QCheckBox(QStringLiteral("Semanal"), this);
    m_semanal->setObjectName(QStringLiteral("chkSemanal"));
    m_dia = new QComboBox(this);
    m_dia->setObjectName(QStringLiteral("dblcDiaSemana"));
    // The blank first entry carries no data, so choosing it stores a null day.
    m_dia->addItem(QString());
    const char *const dias[] = {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira",
                                "Quinta-feira", "Sexta-feira", "Sábado"};
    // The data are the texts "1" (Domingo) to "7" (Sábado), the form Analisa stores, so findData
    // can match them.
    for (int d = 0; d < 7; ++d)
        m_dia->addItem(QString::fromUtf8(dias[d]), QString::number(d + 1));
    form->addRow(QStringLiteral("Horário padrão:"), m_horario);
    form->addRow(QStringLiteral("Duração padrão:"), m_duracao);
    form->addRow(QString(), m_semanal);
    form->addRow(QStringLiteral("Dia:"), m_dia);
    layout->addLayout(form);
    auto *row = new LinhaDeBotoes(this);
    row->Adiciona(QStringLiteral("Inserir"), [this] { Inserir(); });
    row->Adiciona(QStringLiteral("Sair"), [this] { reject(); });
    layout->addLayout(row);
    resize(480, 460);
}

// Every change of the box is set right at once, the cursor kept where it was.
QLineEdit *TfrmImportaTiposEvento::caixaCorrigida(const QString &nome, const QString &mascara,
                                                  QString (*corrige)(const QString &))
{
    auto *caixa = new QLineEdit(this);
    caixa->setObjectName(nome);
    caixa->setInputMask(mascara);
    // textEdited fires for the user's typing but not for setText, so the correction does not
    // trigger itself. displayText is used because text() drops the unfilled places and would shift
    // the positions: a first "1" shows as "1_:__" and becomes "10:00".
    connect(caixa, &QLineEdit::textEdited, this, [caixa, corrige] {
        const QString corrigido = corrige(caixa->displayText());
        if (corrigido == caixa->displayText())
            return;
        // setText moves the cursor to the end, so its place is read beforehand; the next digit
        // typed then replaces the filled-in zero.
        const int cursor = caixa->cursorPosition();
        caixa->setText(corrigido);
        caixa->setCursorPosition(cursor);
    });
    return caixa;
}

// Callable from code and from the list's signal. When the row differs, setCurrentRow comes back
// here through the signal and the editors are filled twice with the same values; the test ends
// that recursion. When the row is already current no signal comes, so the filling below must not
// depend on it.
void TfrmImportaTiposEvento::Seleciona(int index)
{
    if (m_lista->currentRow() != index)
        m_lista->setCurrentRow(index);
    const QVariantMap &colunas = m_candidatos.at(index).colunas;
    const QTime horario = colunas.value(QStringLiteral("HorarioPadrao")).toDateTime().time();
    m_horario->setText(horario.isValid() ? horario.toString(QStringLiteral("hh:mm")) : QString());
    m_duracao->setText(HorarioCorrigido::DuracaoCorrigida(colunas.value(QStringLiteral("DuracaoPadrao")).toString()));
    m_semanal->setChecked(colunas.value(QStringLiteral("Semanal")).toString() == QLatin1String("S"));
    // A missing or unknown day makes findData return -1, which qMax turns into the blank first
    // entry.
    m_dia->setCurrentIndex(qMax(0, m_dia->findData(colunas.value(QStringLiteral("DiaDaSemana")).toString())));
}

// The candidate with what the editors show; an empty box is no value.
ImportacaoDeListas::Candidato TfrmImportaTiposEvento::editado(int index) const
{
    ImportacaoDeListas::Candidato c = m_candidatos.at(index);
    // An untouched box reads "__:__", which has no digit and so becomes a null value rather than
    // midnight.
    const QString horario = m_horario->displayText();
    c.colunas.insert(QStringLiteral("HorarioPadrao"),
                     HorarioCorrigido::Vazio(horario)
                         ? QVariant()
                         : QVariant(QDateTime(QDate(1899, 12, 30), QTime::fromString(
                                                  HorarioCorrigido::HoraCorrigida(horario), QStringLiteral("hh:mm")))));
    const QString duracao = m_duracao->displayText();
    c.colunas.insert(QStringLiteral("DuracaoPadrao"),
                     HorarioCorrigido::Vazio(duracao) ? QVariant() : QVariant(HorarioCorrigido::DuracaoCorrigida(duracao)));
    c.colunas.insert(QStringLiteral("Semanal"), m_semanal->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    c.colunas.insert(QStringLiteral("DiaDaSemana"), m_dia->currentData());
    // What the file had wrong the editors now hold right.
    c.erro.clear();
    return c;
}

void TfrmImportaTiposEvento::Inserir()
{
    const int row = m_lista->currentRow();
    const QList<ImportacaoDeListas::Candidato> escolhido =
        row < 0 ? QList<ImportacaoDeListas::Candidato>() : QList<ImportacaoDeListas::Candidato>{editado(row)};
    // retira returns true once the list is empty and the window has closed, so there is no row 0
    // to show. Otherwise the editors still hold the inserted entry, because retira blocks the
    // list's signals, and must be refilled here. A failed insert leaves the row and the edits as
    // they are.
    if (m_importacao.Insere(m_definicao, escolhido) && !retira({row}))
        Seleciona(0);
}
