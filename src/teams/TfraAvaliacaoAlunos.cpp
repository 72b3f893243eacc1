/*
 * Shows one class's students in a grid with grade and approval, next to the class's own approval
 * criteria and the selected student's notes. Mostra picks the class, mostraRegistro fills the
 * criteria boxes from the shared TdmEquipes record and carregaAlunos fills the grid from
 * m_avaliacao. Criteria edits go back to that record field by field while it is being edited,
 * whereas grades, approvals and notes go through m_avaliacao for the class in m_turma. Most grid
 * and button actions pass through roda, which saves pending notes first. Grid rows and m_alunos
 * share the same index, and the lookups here depend on that.
 */
#include "teams/TfraAvaliacaoAlunos.h"

#include "core/frames/formMostraTexto.h"
#include "core/helpers/TextoPtBr.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/DesktopProcessService.h"
#include "teams/AcaoSegura.h"
#include "teams/TfrmEscolheItens.h"
#include "teams/dtmEquipes.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indexes of m_grade. Their order has to match the header labels given in the constructor,
// where the stretched section 0 is the kAluno column.
enum { kAluno, kNota, kAprovado };

// Turns typed text into a number, taking a dot or a comma as the decimal mark: "7.5" becomes "7,5"
// and gives 7.5. Blank or unreadable text gives a null QVariant, so an empty box means "no value"
// and not zero. A dot is not a thousands separator here: "1.000" gives 1.
QVariant numeroDigitado(const QString &texto)
{
    bool ok = false;
    const double v = TextoPtBr::Locale().toDouble(QString(texto.trimmed()).replace(QLatin1Char('.'), QLatin1Char(',')), &ok);
    return ok ? QVariant(v) : QVariant();
}

} // namespace

// m_processos borrows the service owned by m_processosProprios. Members are initialised in
// declaration order, so the owner has to be declared before the pointer that reads it.
TfraAvaliacaoAlunos::TfraAvaliacaoAlunos(TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_sessao(sessao), m_settings(settings), m_avaliacao(sessao, settings),
      m_processosProprios(std::make_unique<DesktopProcessService>()), m_processos(m_processosProprios.get())
{
    setObjectName(QStringLiteral("fraAvaliacaoAlunos"));
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // The object name given here is more than a label: mostraRegistro finds the four buttons by it
    // to enable or disable them.
    const auto botao = [this, barra](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    QPushButton *planilha = botao("actAvaliacaoAlunoPlanilha", QStringLiteral(" Planilha "));
    planilha->setToolTip(QStringLiteral("Permite visualizar a planilha contendo todas as notas do aluno"));
    QPushButton *freq = botao("actVisualizaFrequencia", QStringLiteral("Freqüência"));
    QPushButton *importaNotas = botao("actImportaNotas", QStringLiteral("Importa Notas"));
    QPushButton *aprovar = botao("actAprovaAlunos", QStringLiteral("Aprovar"));
    barra->addStretch();
    layout->addLayout(barra);

    m_grade = new QTableWidget(0, 3, this);
    m_grade->setObjectName(QStringLiteral("dbgrdAvaliacaoAlunos"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Aluno"), QStringLiteral("Nota"), QStringLiteral("Aprovado")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place; clica handles a click on the grade or the approval and writes
    // the result back into the cell.
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_grade, 1);

    auto *form = new QFormLayout;
    auto *linhaModelo = new QHBoxLayout;
    m_modelo = new QLineEdit(this);
    m_modelo->setObjectName(QStringLiteral("dbedtModeloPlanilha"));
    m_modelo->setReadOnly(true);
    linhaModelo->addWidget(m_modelo, 1);
    m_escolheModelo = new QPushButton(QStringLiteral("..."), this);
    m_escolheModelo->setObjectName(QStringLiteral("btnEscolheModeloPlanilha"));
    linhaModelo->addWidget(m_escolheModelo);
    form->addRow(QStringLiteral("Modelo de planilha de avaliação"), linhaModelo);
    auto *celula = new QHBoxLayout;
    celula->addWidget(new QLabel(QStringLiteral("Linha:"), this));
    m_linha = campo(QStringLiteral("dbedtResultadoLinha"), QStringLiteral("ResultadoPlanilhaLinha"));
    celula->addWidget(m_linha);
    celula->addWidget(new QLabel(QStringLiteral("Coluna:"), this));
    m_coluna = campo(QStringLiteral("dbedtResultadoColuna"), QStringLiteral("ResultadoPlanilhaColuna"));
    celula->addWidget(m_coluna);
    // Both boxes take numbers, so a final grade in cell C12 is entered as Linha 12 and Coluna 3.
    const QString dica = QStringLiteral("Célula na planilha padrão onde se encontra a nota final do aluno (Linha, Coluna). A "
                                        "coluna deverá estar em formato numérico (A=1, B=2, C=3, etc).");
    m_linha->setToolTip(dica);
    m_coluna->setToolTip(dica);
    form->addRow(QStringLiteral(" Célula do resultado "), celula);
    auto *criterio = new QHBoxLayout;
    m_porFrequencia = marca(QStringLiteral("dbchkAprovaPorFrequencia"), QStringLiteral("Frequência:"), QStringLiteral("AprovaPorFrequencia"));
    criterio->addWidget(m_porFrequencia);
    m_frequenciaMinima = campo(QStringLiteral("dbedtFrequenciaMinima"), QStringLiteral("FrequenciaMinima"));
    criterio->addWidget(m_frequenciaMinima);
    criterio->addWidget(new QLabel(QStringLiteral("%"), this));
    m_porNota = marca(QStringLiteral("dbchkAprovaPorNota"), QStringLiteral("Nota:"), QStringLiteral("AprovaPorNota"));
    criterio->addWidget(m_porNota);
    m_notaMinima = campo(QStringLiteral("dbedtNotaMinima"), QStringLiteral("NotaMinima"));
    criterio->addWidget(m_notaMinima);
    form->addRow(QStringLiteral(" Critério para aprovação "), criterio);
    m_obs = new QPlainTextEdit(this);
    m_obs->setObjectName(QStringLiteral("dbmmObsAvaliacao"));
    form->addRow(QStringLiteral("Observações"), m_obs);
    auto *busca = new QHBoxLayout;
    m_busca = new QLineEdit(this);
    m_busca->setObjectName(QStringLiteral("edtLocalizaAlunoAvaliacao"));
    busca->addWidget(m_busca);
    auto *localizar = new QPushButton(QStringLiteral("Localiza"), this);
    localizar->setObjectName(QStringLiteral("btnLocalizaAlunoAvaliacao"));
    busca->addWidget(localizar);
    form->addRow(QStringLiteral("Localizar:"), busca);
    layout->addLayout(form);

    connect(planilha, &QPushButton::clicked, this, [this] { roda([this] { abrePlanilha(); }); });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { roda([this] { abrePlanilha(); }); });
    auto *mostrar = new QAction(QStringLiteral("Mostrar Planilha "), m_grade);
    mostrar->setObjectName(QStringLiteral("mniMostrarPlanilha"));
    // With this policy the grid builds its context menu from its own actions, so adding the action
    // to m_grade is enough and no menu slot is needed.
    m_grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grade->addAction(mostrar);
    connect(mostrar, &QAction::triggered, this, [this] { roda([this] { abrePlanilha(); }); });
    connect(freq, &QPushButton::clicked, this, [this] { roda([this] { frequencia(); }); });
    connect(importaNotas, &QPushButton::clicked, this, [this] { roda([this] { importa(); }); });
    connect(aprovar, &QPushButton::clicked, this, [this] { roda([this] { aprova(); }); });
    connect(m_escolheModelo, &QPushButton::clicked, this, [this] { escolheModelo(); });
    connect(m_grade, &QTableWidget::cellClicked, this, [this](int l, int c) { roda([this, l, c] { clica(l, c); }); });
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
        if (anterior >= 0 && anterior != linha)
            gravaObs();
        // Filling the box from the list is not a user edit, so the blocker keeps textChanged from
        // raising m_obsAlterada. The row is -1 when no cell is current, and the box is then left
        // blank.
        const QSignalBlocker bloqueio(m_obs);
        m_obs->setPlainText(linha >= 0 && linha < m_alunos.size() ? m_alunos.at(linha).obs : QString());
        m_obsAlterada = false;
    });
    connect(m_obs, &QPlainTextEdit::textChanged, this, [this] { m_obsAlterada = true; });
    connect(localizar, &QPushButton::clicked, this, &TfraAvaliacaoAlunos::localiza);
    connect(m_busca, &QLineEdit::returnPressed, this, &TfraAvaliacaoAlunos::localiza);
    // Entering or leaving edit mode changes which controls are usable, so each state change of the
    // record refreshes the boxes and their enabled state.
    connect(&m_dm.cdsEquipes(), &JetDataset::stateChanged, this, [this] { mostraRegistro(); });
}

TfraAvaliacaoAlunos::~TfraAvaliacaoAlunos() = default;

// Makes a box bound by hand to one numeric field of the class record and lists it in m_doRegistro,
// which mostraRegistro uses to enable it. textEdited fires for typing but not for setText, so
// showing the record does not write it back. Each change is stored at once, and text that is not a
// number stores null.
QLineEdit *TfraAvaliacaoAlunos::campo(const QString &nome, const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    m_doRegistro.append(e);
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &texto) {
        if (m_dm.EmEdicao())
            m_dm.SetCampo(campo, numeroDigitado(texto));
    });
    return e;
}

// The check box counterpart of campo, storing "S" or "N". It listens to clicked and not toggled,
// because the setChecked calls in mostraRegistro would emit toggled and write to the record.
QCheckBox *TfraAvaliacaoAlunos::marca(const QString &nome, const QString &caption, const QString &campo)
{
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(nome);
    m_doRegistro.append(c);
    connect(c, &QCheckBox::clicked, this, [this, campo](bool marcada) {
        if (m_dm.EmEdicao())
            m_dm.SetCampo(campo, marcada ? QStringLiteral("S") : QStringLiteral("N"));
    });
    return c;
}

void TfraAvaliacaoAlunos::roda(const std::function<void()> &acao)
{
    // Pending notes are saved before the action, since importa and aprova reload m_alunos and
    // would replace text not yet stored.
    gravaObs();
    AcaoSegura::Roda(m_sessao.Mensagens(), acao);
}

void TfraAvaliacaoAlunos::Mostra(int turma)
{
    // Has to come before m_turma changes: gravaObs saves under the current m_turma and the current
    // row of the list still loaded.
    gravaObs();
    m_turma = turma;
    mostraRegistro();
    carregaAlunos();
}

// The class's own boxes show its record; they are written only while it is
// edited, by a user who may evaluate the class.
void TfraAvaliacaoAlunos::mostraRegistro()
{
    // Without a class or a loaded record the boxes are blank, the checks are cleared and the
    // controls handled below are disabled.
    const bool comTurma = m_turma > 0 && m_dm.TemRegistro();
    const auto texto = [this, comTurma](const char *campo) {
        return comTurma ? m_dm.Texto(QLatin1String(campo)) : QString();
    };
    // A null field shows as blank, not as 0. Other values show up to six significant digits
    // without trailing zeros, so 70.0 reads "70" and 7.5 keeps its one decimal.
    const auto numero = [this, comTurma](const char *campo) {
        const QVariant v = comTurma ? m_dm.Campo(QLatin1String(campo)) : QVariant();
        return v.isNull() ? QString() : TextoPtBr::Locale().toString(v.toDouble(), 'g', 6);
    };
    m_modelo->setText(texto("ModeloPlanilha"));
    m_modelo->setToolTip(m_modelo->text());
    m_linha->setText(texto("ResultadoPlanilhaLinha"));
    m_coluna->setText(texto("ResultadoPlanilhaColuna"));
    m_notaMinima->setText(numero("NotaMinima"));
    m_frequenciaMinima->setText(numero("FrequenciaMinima"));
    m_porNota->setChecked(texto("AprovaPorNota") == QLatin1String("S"));
    m_porFrequencia->setChecked(texto("AprovaPorFrequencia") == QLatin1String("S"));
    // The permission is checked for this class in particular, and is only asked for when there is
    // a class to check.
    const bool pode = comTurma && m_sessao.Permissoes().PossuiPermissaoHierarquica(AvaliacaoAlunos::kPermissao, m_turma);
    for (QWidget *w : std::as_const(m_doRegistro))
        w->setEnabled(pode && m_dm.EmEdicao());
    m_escolheModelo->setEnabled(pode && m_dm.EmEdicao());
    // The record's boxes and these buttons are enabled in opposite states: boxes during an edit,
    // buttons outside it. Aprovar therefore starts when the criteria boxes are not being edited. A
    // name that matches no button is skipped silently, so a renamed button would stop following
    // this rule.
    for (const char *nome : {"actAvaliacaoAlunoPlanilha", "actVisualizaFrequencia", "actImportaNotas", "actAprovaAlunos"})
        if (auto *b = findChild<QPushButton *>(QLatin1String(nome)))
            b->setEnabled(pode && !m_dm.EmEdicao());
}

// Reloads the list and redraws the grid so that row i shows m_alunos[i]. Sorting or filtering the
// grid alone would break clica, atual and localiza. Pointers and references into the old list are
// invalid afterwards.
void TfraAvaliacaoAlunos::carregaAlunos()
{
    m_alunos = m_turma > 0 ? m_avaliacao.Alunos(m_turma) : QVector<AvaliacaoAlunos::Aluno>();
    m_grade->setRowCount(int(m_alunos.size()));
    for (int i = 0; i < m_alunos.size(); ++i) {
        const AvaliacaoAlunos::Aluno &a = m_alunos.at(i);
        m_grade->setItem(i, kAluno, new QTableWidgetItem(a.nome));
        m_grade->setItem(i, kNota, new QTableWidgetItem(AvaliacaoAlunos::TextoDaNota(a.nota)));
        auto *aprovado = new QTableWidgetItem;
        aprovado->setCheckState(a.aprovado == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        // ItemIsUserCheckable is left out so that the click does not flip the tick by itself;
        // clica changes it once AlternaAprovado has accepted.
        aprovado->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grade->setItem(i, kAprovado, aprovado);
    }
    // Selecting the first student gives atual() a row, so the buttons have a student to act on
    // before any click.
    if (!m_alunos.isEmpty())
        m_grade->setCurrentCell(0, 0);
}

// Returns a pointer into m_alunos, or null when no valid row is current. It must not be kept past
// carregaAlunos, which replaces the list.
AvaliacaoAlunos::Aluno *TfraAvaliacaoAlunos::atual()
{
    const int linha = m_grade->currentRow();
    return linha >= 0 && linha < m_alunos.size() ? &m_alunos[linha] : nullptr;
}

// Reads the boxes, not the record. A blank minimum travels as a null QVariant, which is distinct
// from a minimum of 0.
AvaliacaoAlunos::Criterios TfraAvaliacaoAlunos::criterios() const
{
    return {m_porNota->isChecked(), numeroDigitado(m_notaMinima->text()), m_porFrequencia->isChecked(),
            numeroDigitado(m_frequenciaMinima->text())};
}

void TfraAvaliacaoAlunos::clica(int linha, int coluna)
{
    if (linha < 0 || linha >= m_alunos.size())
        return;
    // This reference is still used after the grade dialog closes, so nothing may reload m_alunos
    // while the dialog is open.
    AvaliacaoAlunos::Aluno &aluno = m_alunos[linha];
    // The tick is redrawn from aluno.aprovado after the call, not simply inverted. When the toggle
    // is refused, control falls to the next test, which returns because the column is not kNota.
    if (coluna == kAprovado && m_avaliacao.AlternaAprovado(m_turma, aluno, criterios())) {
        m_grade->item(linha, kAprovado)->setCheckState(aluno.aprovado == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Whether a grade may be typed depends on the class and on its Planilha field being "S";
    // PodeEditarNota decides.
    if (coluna != kNota || !m_avaliacao.PodeEditarNota(m_turma, m_dm.Texto(QStringLiteral("Planilha")) == QLatin1String("S")))
        return;
    TfrmEscolheItens::Itens notas{{QString(), QString()}};
    for (const QString &n : AvaliacaoAlunos::Notas())
        notas.append({n, n});
    TfrmEscolheItens dialogo(QStringLiteral("Nota"), this);
    const int lista = dialogo.Adiciona(QStringLiteral("Nota:"), notas, AvaliacaoAlunos::TextoDaNota(aluno.nota));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const QVariant nota = AvaliacaoAlunos::NotaDigitada(dialogo.Escolhido(lista).toString());
    // An invalid grade or a refused save leaves both the list and the cell as they were; they
    // change together only after GravaNota returns true.
    if (nota.isValid() && m_avaliacao.GravaNota(m_turma, aluno.pessoa, nota)) {
        aluno.nota = nota;
        m_grade->item(linha, kNota)->setText(AvaliacaoAlunos::TextoDaNota(nota));
    }
}

void TfraAvaliacaoAlunos::abrePlanilha()
{
    const AvaliacaoAlunos::Aluno *aluno = atual();
    if (!aluno)
        return;
    // An empty path means there is nothing to open, and the method ends without a message of its
    // own.
    const QString caminho = m_avaliacao.PreparaPlanilha(m_dm.Texto(QStringLiteral("ModeloPlanilha")), *aluno);
    if (caminho.isEmpty())
        return;
    // OpenDocument reports failure through its return value: empty text means success, and other
    // text is shown to the user.
    if (const QString erro = m_processos->OpenDocument(caminho); !erro.isEmpty())
        m_sessao.Mensagens().ShowMessage(erro);
}

void TfraAvaliacaoAlunos::frequencia()
{
    if (const AvaliacaoAlunos::Aluno *aluno = atual())
        m_sessao.Mensagens().ShowMessage(m_avaliacao.Frequencia(m_turma, *aluno));
}

void TfraAvaliacaoAlunos::importa()
{
    // A blank row or column is passed as null, so ImportaNotas can tell a missing cell position
    // from a typed one. The template path comes from the record.
    const AvaliacaoAlunos::Importacao r = m_avaliacao.ImportaNotas(
        m_turma, m_dm.Texto(QStringLiteral("ModeloPlanilha")),
        {m_linha->text().trimmed().isEmpty() ? QVariant() : QVariant(m_linha->text()),
         m_coluna->text().trimmed().isEmpty() ? QVariant() : QVariant(m_coluna->text())});
    if (!r.campo.isEmpty())
        (r.campo == QLatin1String("ResultadoPlanilhaLinha") ? m_linha : m_coluna)->setFocus();
    // The list is reloaded whatever the outcome, and before the report opens, so the grid behind
    // the window already shows the stored grades.
    carregaAlunos();
    if (!r.relatorio.isEmpty()) {
        TfrmMostraTexto janela(nullptr, this);
        janela.setWindowTitle(QStringLiteral("Importa Notas"));
        janela.SetTexto(r.relatorio);
        janela.exec();
    }
}

void TfraAvaliacaoAlunos::aprova()
{
    // Approval is decided for the whole class inside m_avaliacao, so the list is read again to
    // show the new ticks.
    m_avaliacao.AprovaAlunos(m_turma, criterios());
    carregaAlunos();
}

void TfraAvaliacaoAlunos::escolheModelo()
{
    // Repeats the condition that enables the button, because the chosen path goes into the record
    // and needs it in edit mode.
    if (!m_dm.EmEdicao())
        return;
    const QString arquivo = m_sessao.Mensagens().OpenFileName(QStringLiteral("Modelo de planilha de avaliação"),
                                                              m_settings.PastaModelosPlanilhas(),
                                                              QStringLiteral("Planilha do Microsoft Excel (*.xls *.XLS)"));
    // An empty name means no file was chosen, and the current template is kept.
    if (arquivo.isEmpty())
        return;
    m_dm.SetCampo(QStringLiteral("ModeloPlanilha"), arquivo);
    m_modelo->setText(arquivo);
    m_modelo->setToolTip(arquivo);
}

// Selects the first student whose name starts with the typed text, ignoring case: "mar" finds
// "Maria" but not "Ana Maria". Each search starts at the top, so repeating it gives the same row,
// and with no match the selection stays put.
void TfraAvaliacaoAlunos::localiza()
{
    const QString texto = m_busca->text();
    if (texto.trimmed().isEmpty()) {
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Você precisa colocar algum nome para ser localizado!"));
        m_busca->setFocus();
        return;
    }
    for (int i = 0; i < m_alunos.size(); ++i)
        if (m_alunos.at(i).nome.startsWith(texto, Qt::CaseInsensitive)) {
            m_grade->setCurrentCell(i, kAluno);
            return;
        }
}

// Cheap to call at any time, since it does nothing unless textChanged has flagged an edit since
// the last fill or save.
void TfraAvaliacaoAlunos::gravaObs()
{
    if (!m_obsAlterada)
        return;
    // Cleared before the write, so one edit leads to one save attempt even if that attempt fails.
    m_obsAlterada = false;
    if (AvaliacaoAlunos::Aluno *aluno = atual()) {
        aluno->obs = m_obs->toPlainText();
        // The save has its own AcaoSegura::Roda because roda and Mostra call this method outside
        // any other one.
        AcaoSegura::Roda(m_sessao.Mensagens(), [this, aluno] { m_avaliacao.GravaObs(m_turma, aluno->pessoa, aluno->obs); });
    }
}
