/*
 * Builds the panel that filters people and turns its state into a CriteriosDePessoas. The
 * constructor adds the sections from top to bottom, each taking the grid's next free row, so their
 * order decides the layout. Many boxes are held beside a letter, and Criterios joins the letters
 * of the ticked ones into strings. Switching between Física and Jurídica disables, hides and
 * clears what does not apply, while pairs of boxes keep at least one side ticked. m_bulk silences
 * part of those pair rules while code changes many boxes at once.
 */
#include "reports/framTipoParticipante.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/mainsettings/TMainSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int kNenhum = CriteriosDePessoas::kNenhum;

// F5 in an address combo reads its list again.
class ComboQueRele : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> rele;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_F5 && rele) {
            rele();
            return;
        }
        QComboBox::keyPressEvent(e);
    }
};

using Palavra = const QString &(TMainSettings::*)() const;

// Without settings the fixed caption is used, so the panel can be built with s null. With settings
// the configured word is taken as it is, even when empty.
QString configurado(const TMainSettings *s, Palavra palavra, const char *padrao)
{
    return s ? (s->*palavra)() : QString::fromUtf8(padrao);
}

} // namespace

TfraTipoParticipante::TfraTipoParticipante(JetConnection &db, const TMainSettings *settings, QWidget *parent)
    : QGroupBox(QStringLiteral(" Características gerais "), parent), m_db(db), m_settings(settings)
{
    setObjectName(QStringLiteral("grpbxTipoParticipante"));
    auto *grade = new QGridLayout(this);
    grade->setVerticalSpacing(2);
    m_fisica = new QRadioButton(QStringLiteral("Pessoa Física"), this);
    m_fisica->setObjectName(QStringLiteral("rdbtnPessoaFisica"));
    m_juridica = new QRadioButton(QStringLiteral("Pessoa Jurídica"), this);
    m_juridica->setObjectName(QStringLiteral("rdbtnPessoaJuridica"));
    // Checked before the connections below, because the handler walks widgets that are not created
    // yet.
    m_fisica->setChecked(true);
    grade->addWidget(m_fisica, 0, 0);
    grade->addWidget(m_juridica, 0, 1);
    // One change of type toggles both radios; acting only on the one that became checked runs the
    // switch once.
    for (QRadioButton *r : {m_fisica, m_juridica})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                TrataFiltrosTipoPessoa();
        });
    criaVinculos(settings);
    criaPares(settings);
    criaEndereco();
    criaDocumentos();
    criaNomeECongregacao();
    auto *limpa = new QPushButton(QStringLiteral("Limpa Filtros"), this);
    limpa->setObjectName(QStringLiteral("btnLimpaFiltros"));
    // m_linhaDoNome is set by criaNomeECongregacao, so this button can only be placed after that
    // call.
    grade->addWidget(limpa, m_linhaDoNome, 3);
    connect(limpa, &QPushButton::clicked, this, [this] {
        LimpaFiltros();
        emit limpouFiltros();
    });
    // The initial state reached no handler, so the rules are applied by hand, now that every
    // section exists.
    TrataFiltrosTipoPessoa();
}

// Sets the state before a caller can connect anything, so creating a box triggers no rule. With no
// pai given the box belongs to the panel itself.
QCheckBox *TfraTipoParticipante::caixa(const char *nome, const QString &texto, bool marcada, QWidget *pai)
{
    auto *c = new QCheckBox(texto, pai ? pai : this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

// Boxes four to a row, from a row of the grid (its next free one by default).
static void emLinhas(QGridLayout *grade, const QList<QPair<QCheckBox *, QChar>> &caixas, int linha = -1)
{
    if (linha < 0)
        linha = grade->rowCount();
    // Counting from 0, box 13 of a list placed from row 1 lands on row 1 + 13 / 4 = 4, column 13 %
    // 4 = 1.
    for (int i = 0; i < caixas.size(); ++i)
        grade->addWidget(caixas.at(i).first, linha + i / 4, i % 4);
}

void TfraTipoParticipante::criaVinculos(const TMainSettings *s)
{
    auto *grade = static_cast<QGridLayout *>(layout());
    const auto v = [&](const char *nome, Palavra palavra, const char *padrao, char letra,
                       bool marcada) {
        return QPair<QCheckBox *, QChar>{caixa(nome, configurado(s, palavra, padrao), marcada), QChar::fromLatin1(letra)};
    };
    using T = TMainSettings;
    // The letter is what reaches OpcoesVinculos. Both bond lists end up in that one string, so a
    // letter used in one list must not be used in the other.
    m_fisicos = {v("chkMembro", &T::VinculoMembro, "Membro", 'M', true),
                 v("chkCongregado", &T::VinculoCongregado, "Congregado", 'C', true),
                 v("chkContribuinte", &T::VinculoContribuinte, "Contribuinte", 'T', true),
                 v("chkFreqEventual", &T::VinculoFreqEventual, "Freq. Eventual", 'F', true),
                 v("chkDesligado", &T::VinculoDesligado, "Desligado", 'D', true),
                 v("chkExcluido", &T::VinculoExcluido, "Excluído", 'E', true),
                 v("chkSemVinculo", &T::VinculoNenhum, "Nenhum", 'N', true),
                 v("chkVisitante", &T::VinculoVisitante, "Visitante", 'V', true),
                 v("chkFamiliar", &T::VinculoFamiliar, "Familiar", 'L', true),
                 v("chkNovoConvertido", &T::VinculoNovoConvertido, "Novo Convertido", 'O', true),
                 v("chkVinculo1", &T::Vinculo1, "Vínculo 1", '1', true),
                 v("chkVinculo2", &T::Vinculo2, "Vínculo 2", '2', true),
                 v("chkVinculo3", &T::Vinculo3, "Vínculo 3", '3', true),
                 v("chkVinculo4", &T::Vinculo4, "Vínculo 4", '4', true)};
    // These start unticked because the panel opens on Pessoa Física.
    m_juridicos = {v("chkAssociacao", &T::VinculoAssociacao, "Associação", 'A', false),
                   v("chkConvencao", &T::VinculoConvencao, "Convenção", 'X', false),
                   v("chkIgreja", &T::VinculoIgreja, "Igreja", 'I', false),
                   v("chkFornecedor", &T::VinculoFornecedor, "Fornecedor", 'R', false),
                   v("chkSeminario", &T::VinculoSeminario, "Seminário", 'S', false),
                   v("chkCongregacao", &T::VinculoCongregacao, "Congregação", 'G', false),
                   v("chkEscola", &T::VinculoEscola, "Escola", 'K', false),
                   v("chkOrgaoAuxiliar", &T::VinculoOrgaoAuxiliar, "Órgão Auxiliar", 'Y', false),
                   v("chkOrgaoExecutivo", &T::VinculoOrgaoExecutivo, "Órgão Executivo", 'Z', false),
                   v("chkPontoPregacao", &T::VinculoPontoDePregacao, "Ponto de Pregação", 'P', false),
                   v("chkMissao", &T::VinculoMissao, "Missão", 'W', false),
                   v("chkOutrosPJ", &T::VinculoOutros, "Outros", 'H', false)};
    // Only the bonds of the chosen person type show, in the same place.
    emLinhas(grade, m_fisicos, 1);
    // Occupies the same cells as the list above, so TrataFiltrosTipoPessoa must keep one of the
    // two hidden. The 14 personal bonds reach row 4, which makes row 5 the next free one.
    emLinhas(grade, m_juridicos, 1);
    auto *marca = new QPushButton(QStringLiteral("Marca todos"), this);
    marca->setObjectName(QStringLiteral("spdbtnMarcaTodosVinculos"));
    marca->setToolTip(QStringLiteral("Marca todos os vínculos de acordo com o tipo de pessoa selecionado"));
    auto *desmarca = new QPushButton(QStringLiteral("Desmarca todos"), this);
    desmarca->setObjectName(QStringLiteral("spdbtnDesmarcaTodosVinculos"));
    grade->addWidget(marca, 0, 2);
    grade->addWidget(desmarca, 0, 3);
    connect(marca, &QPushButton::clicked, this, [this] { marcaVinculos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { marcaVinculos(false); });
}

void TfraTipoParticipante::criaPares(const TMainSettings *s)
{
    auto *grade = static_cast<QGridLayout *>(layout());
    const QString ativo = configurado(s, &TMainSettings::VinculoAtivo, "Ativo");
    const QString info1 = configurado(s, &TMainSettings::Info1, "Informação 1");
    const QString info2 = configurado(s, &TMainSettings::Info2, "Informação 2");
    // Builds a pair that par() watches, the first box with letraSim and the second with letraNao.
    // With inerte true the watch rests while m_bulk is set, which lets both sides be cleared
    // together.
    const auto dupla = [&](QList<QPair<QCheckBox *, QChar>> &alvo, const char *sim, const QString &tSim, bool mSim,
                           const char *nao, const QString &tNao, bool mNao, char letraSim, char letraNao, bool inerte) {
        alvo = {{caixa(sim, tSim, mSim), QChar::fromLatin1(letraSim)}, {caixa(nao, tNao, mNao), QChar::fromLatin1(letraNao)}};
        par(alvo.at(0).first, alvo.at(1).first, inerte);
    };
    dupla(m_sexo, "chkHomens", QStringLiteral("Homens"), true, "chkMulheres", QStringLiteral("Mulheres"), true, 'M', 'F', false);
    // With the word "Ativo" the captions become "Ativos" and "Não ativos".
    dupla(m_atividade, "chkAtivo", ativo + QLatin1Char('s'), true, "chkInativo",
          QStringLiteral("Não ") + ativo.toLower() + QLatin1Char('s'), false, 'S', 'N', true);
    dupla(m_vivos, "chkVivos", QStringLiteral("Vivos"), true, "chkFalecidos", QStringLiteral("Falecidos"), false, 'S', 'N', false);
    dupla(m_disciplina, "chkEmDisciplinaSim", QStringLiteral("Em disciplina (sim)"), true, "chkEmDisciplinaNao",
          QStringLiteral("Em disciplina (não)"), true, 'S', 'N', true);
    dupla(m_transito, "chkEmTransitoSim", QStringLiteral("Em trânsito (sim)"), true, "chkEmTransitoNao",
          QStringLiteral("Em trânsito (não)"), true, 'S', 'N', true);
    dupla(m_doenca, "chkAusentePorDoencaSim", QStringLiteral("Aus. por doença (sim)"), true, "chkAusentePorDoencaNao",
          QStringLiteral("Aus. por doença (não)"), true, 'S', 'N', true);
    // The Informação and donor boxes may both be unticked: each then adds nothing.
    const auto livres = [&](QList<QPair<QCheckBox *, QChar>> &alvo, const char *sim, const QString &tSim, const char *nao,
                            const QString &tNao) {
        alvo = {{caixa(sim, tSim, true), 'S'}, {caixa(nao, tNao, true), 'N'}};
    };
    livres(m_info1, "chkInfo1", info1, "chkNaoInfo1", QStringLiteral("Não ") + info1.toLower());
    livres(m_info2, "chkInfo2", info2, "chkNaoInfo2", QStringLiteral("Não ") + info2.toLower());
    livres(m_orgaos, "chkDoadorDeOrgaos", QStringLiteral("Doador de órgãos"), "chkNaoDoadorDeOrgaos",
           QStringLiteral("Não doador de órgãos"));
    livres(m_sangue, "chkDoadorDeSangue", QStringLiteral("Doador de sangue"), "chkNaoDoadorDeSangue",
           QStringLiteral("Não doador de sangue"));
    emLinhas(grade, m_sexo + m_atividade + m_vivos + m_disciplina + m_transito + m_doenca + m_info1 + m_info2 + m_orgaos + m_sangue);
    m_lider = caixa("chkSomenteLiderFamiliar", QStringLiteral("Apenas líderes familiares"), false);
    m_semEmail = caixa("chkNaoPossuiEmail", QStringLiteral("Não possui e-mail"), false);
    m_faixa = caixa("chkFiltraFaixa", QStringLiteral("Filtra por faixa etária "), false);
    const auto idade = [this](const char *nome, int valor) {
        auto *e = new QSpinBox(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setRange(0, 150);
        e->setValue(valor);
        e->setSuffix(QStringLiteral(" anos"));
        e->setEnabled(false);
        return e;
    };
    m_idadeInicial = idade("JvSpinEditIdadeInicial", 0);
    m_idadeFinal = idade("JvSpinEditIdadeFinal", 150);
    const int linha = grade->rowCount();
    grade->addWidget(m_lider, linha, 0);
    grade->addWidget(m_semEmail, linha, 1);
    grade->addWidget(m_faixa, linha, 2);
    auto *idades = new QHBoxLayout;
    idades->addWidget(m_idadeInicial);
    idades->addWidget(m_idadeFinal);
    grade->addLayout(idades, linha, 3);
    connect(m_faixa, &QCheckBox::toggled, this, [this] {
        // The box is also checked for being enabled, since under Pessoa Jurídica the ages stay off
        // whatever its tick.
        const bool habilita = m_faixa->isEnabled() && m_faixa->isChecked();
        m_idadeInicial->setEnabled(habilita);
        m_idadeFinal->setEnabled(habilita);
    });
    // What m_soFisica holds is disabled for Pessoa Jurídica. The two Informação pairs and the no
    // e-mail box are left out, so they stay usable for both types.
    for (const auto *l : {&m_sexo, &m_atividade, &m_vivos, &m_disciplina, &m_transito, &m_doenca, &m_orgaos, &m_sangue})
        for (const auto &[c, letra] : *l)
            m_soFisica << c;
    for (const auto &[c, letra] : m_fisicos)
        m_soFisica << c;
    m_soFisica << m_lider << m_faixa;
}

void TfraTipoParticipante::criaEndereco()
{
    auto *grade = static_cast<QGridLayout *>(layout());
    // Each part: its caption, its text and "Diferente de", in two columns of a row.
    const auto parte = [&](QWidget *campo, const char *rotulo, const char *nomeDif, QCheckBox *&dif, int linha, int coluna,
                           int colunas) {
        // dif is a reference to the member, so the box created here is the one Criterios reads
        // later.
        dif = caixa(nomeDif, QStringLiteral("Diferente de"), false);
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        h->addWidget(campo, 1);
        h->addWidget(dif);
        grade->addLayout(h, linha, coluna, 1, colunas);
    };
    const auto combo = [this](const char *nome) {
        auto *c = new ComboQueRele(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // F5 in one combo refills all four lists, since PreencheEnderecos handles them together.
        // The lists start empty, and building the panel runs no query for them.
        c->rele = [this] { PreencheEnderecos(); };
        return c;
    };
    m_pais = combo("dbcbPais");
    m_uf = new QLineEdit(this);
    m_uf->setObjectName(QStringLiteral("dbedtUF"));
    m_uf->setMaxLength(2);
    m_cidade = combo("dbcbCidade");
    m_bairro = combo("dbcbBairro");
    m_logradouro = combo("dbcbLogradouro");
    const int linha = grade->rowCount();
    parte(m_pais, "País:", "chkPaisDiferente", m_paisDif, linha, 0, 2);
    parte(m_uf, "UF:", "chkUFDiferente", m_ufDif, linha, 2, 2);
    parte(m_cidade, "Cidade:", "chkCidadeDiferente", m_cidadeDif, linha + 1, 0, 2);
    parte(m_bairro, "Bairro:", "chkBairroDiferente", m_bairroDif, linha + 1, 2, 2);
    parte(m_logradouro, "Logradouro:", "chkLogradouroDiferente", m_logradouroDif, linha + 2, 0, 4);
}

void TfraTipoParticipante::criaDocumentos()
{
    auto *grade = static_cast<QGridLayout *>(layout());
    m_tipoSangue = new QComboBox(this);
    m_tipoSangue->setObjectName(QStringLiteral("dbcbTipoSangue"));
    m_tipoSangue->addItems({QString(), "A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"});
    m_estadoCivil = new QComboBox(this);
    m_estadoCivil->setObjectName(QStringLiteral("dblcEstadoCivil"));
    m_grauInstrucao = new QComboBox(this);
    m_grauInstrucao->setObjectName(QStringLiteral("dblcGrauInstrucao"));
    preencheCodigos(m_estadoCivil, QStringLiteral("EstadosCivis"));
    preencheCodigos(m_grauInstrucao, QStringLiteral("GrausDeInstrucao"));
    auto *rotuloSangue = new QLabel(QStringLiteral("Tipo sang.:"), this);
    rotuloSangue->setObjectName(QStringLiteral("lblTipoSangue"));
    auto *h = new QHBoxLayout;
    h->addWidget(rotuloSangue);
    h->addWidget(m_tipoSangue);
    h->addWidget(new QLabel(QStringLiteral("Estado civil:"), this));
    h->addWidget(m_estadoCivil, 1);
    h->addWidget(new QLabel(QStringLiteral("Instrução:"), this));
    h->addWidget(m_grauInstrucao, 1);
    grade->addLayout(h, grade->rowCount(), 0, 1, 4);
    m_soFisica << m_tipoSangue << rotuloSangue << m_estadoCivil << m_grauInstrucao;
}

// The names of a code table as items, each carrying its code; an empty first item chooses none.
void TfraTipoParticipante::preencheCodigos(QComboBox *combo, const QString &tabela)
{
    // kNenhum is stored as the item's code, so choosing the blank item and choosing nothing give
    // the same result in codigoDoTexto.
    combo->addItem(QString(), kNenhum);
    // The table name is joined into the SQL as written and must be a fixed name with Codigo and
    // Nome columns. Column 0 gives the code, column 1 the caption.
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM ") + tabela + QStringLiteral(" ORDER BY Nome"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        combo->addItem(rs.text(r, 1), rs.value(r, 0).toInt());
}

// Goes from the shown text back to its item. MatchFixedString ignores case. Text that matches no
// item, or is empty, gives kNenhum instead of a code.
int TfraTipoParticipante::codigoDoTexto(const QComboBox *combo)
{
    const int i = combo->findText(combo->currentText(), Qt::MatchFixedString);
    return i < 0 || combo->currentText().isEmpty() ? kNenhum : combo->itemData(i).toInt();
}

void TfraTipoParticipante::criaNomeECongregacao()
{
    auto *grade = static_cast<QGridLayout *>(layout());
    m_nomeContem = caixa("chkNomeContem", QStringLiteral("&Nome contém"), false);
    m_nome = new QLineEdit(this);
    m_nome->setObjectName(QStringLiteral("edtNomeContem"));
    // The two radios get their own parent, because auto-exclusive radios are grouped by parent;
    // placed on the panel they would uncheck Física or Jurídica.
    auto *modo = new QGroupBox(this);
    modo->setObjectName(QStringLiteral("GroupBox2"));
    auto *modoLayout = new QHBoxLayout(modo);
    modoLayout->setContentsMargins(2, 0, 2, 0);
    m_noInicio = new QRadioButton(QStringLiteral("No início"), modo);
    m_noInicio->setObjectName(QStringLiteral("rdbtnNomeNoInicio"));
    m_qqParte = new QRadioButton(QStringLiteral("Em qualquer parte"), modo);
    m_qqParte->setObjectName(QStringLiteral("rdbtnNomeEmQqParte"));
    m_noInicio->setChecked(true);
    modoLayout->addWidget(m_noInicio);
    modoLayout->addWidget(m_qqParte);
    m_linhaDoNome = grade->rowCount();
    grade->addWidget(m_nomeContem, m_linhaDoNome, 0);
    grade->addWidget(m_nome, m_linhaDoNome, 1);
    grade->addWidget(modo, m_linhaDoNome, 2);
    const auto nome = [this] {
        const bool marcado = m_nomeContem->isChecked();
        for (QWidget *w : std::initializer_list<QWidget *>{m_nome, m_noInicio, m_qqParte})
            w->setEnabled(marcado);
        // Unticking discards the typed name, so the disabled field holds no leftover text that
        // Criterios would still pass on.
        if (!marcado)
            m_nome->clear();
    };
    connect(m_nomeContem, &QCheckBox::toggled, this, nome);
    // The box starts unticked without a signal, so one direct call brings the fields to that
    // state.
    nome();

    m_todos = caixa("chkCongregaTodos", QStringLiteral("Todos)"), true);
    auto *grupo = new QGroupBox(QStringLiteral(" Congrega "), this);
    grupo->setObjectName(QStringLiteral("grpbxCongrega"));
    auto *g = new QGridLayout(grupo);
    m_local = caixa("chkCongregaLocal", QStringLiteral("Localmente"), false, grupo);
    m_nenhum = caixa("chkCongregaNenumLocal", QStringLiteral("Nenhum local"), false, grupo);
    m_qualquer = caixa("chkCongregaQualquerCong", QStringLiteral("Em qualquer cong."), false, grupo);
    m_congregacao = caixa("chkCongregaCongregacao", QStringLiteral("Na congregação:"), false, grupo);
    m_naIgreja = caixa("chkCongregaIgreja", QStringLiteral("Na Igreja:"), false, grupo);
    m_igreja = new QComboBox(grupo);
    m_igreja->setObjectName(QStringLiteral("dblcIgrejaCongrega"));
    m_igreja->hide();
    g->addWidget(m_local, 0, 0);
    g->addWidget(m_nenhum, 0, 1);
    g->addWidget(m_qualquer, 0, 2);
    g->addWidget(m_congregacao, 1, 0);
    g->addWidget(m_naIgreja, 1, 1);
    g->addWidget(m_igreja, 1, 2);
    const int linha = grade->rowCount();
    grade->addWidget(m_todos, linha, 0);
    grade->addWidget(grupo, linha, 1, 1, 3);
    m_soFisica << m_todos << grupo;
    connect(m_todos, &QCheckBox::toggled, this, &TfraTipoParticipante::congregaTodos);
    connect(m_congregacao, &QCheckBox::toggled, this, [this](bool marcado) {
        congregacaoNomeada(m_congregacao, m_naIgreja, Igrejas::Congregacoes, marcado);
    });
    connect(m_naIgreja, &QCheckBox::toggled, this, [this](bool marcado) {
        congregacaoNomeada(m_naIgreja, m_congregacao, Igrejas::Igrejas, marcado);
    });
    connect(m_qualquer, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado || m_todos->isChecked())
            return;
        m_congregacao->setChecked(false);
        if (!m_naIgreja->isChecked()) {
            m_igreja->setCurrentIndex(-1);
            m_igreja->hide();
        }
    });
    connect(m_local, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado && !m_todos->isChecked() && !m_congregacao->isChecked() && !m_naIgreja->isChecked())
            m_igreja->setCurrentIndex(-1);
    });
    ListaIgrejas(Igrejas::Congregacoes);
    // m_todos was created ticked before it was connected, so its rule is run once here to disable
    // the group's boxes.
    congregaTodos(true);
}

void TfraTipoParticipante::congregaTodos(bool marcado)
{
    for (QCheckBox *c : {m_local, m_nenhum, m_qualquer, m_congregacao, m_naIgreja})
        c->setEnabled(!marcado);
    if (marcado) {
        for (QCheckBox *c : {m_local, m_congregacao, m_naIgreja, m_nenhum, m_qualquer})
            c->setChecked(false);
        m_igreja->setCurrentIndex(-1);
    } else {
        m_local->setChecked(true);
    }
    mostraIgreja();
}

// "Na congregação:" and "Na Igreja:" exclude each other and list their places.
void TfraTipoParticipante::congregacaoNomeada(QCheckBox *esta, QCheckBox *outra, Igrejas quais, bool marcado)
{
    if (m_todos->isChecked())
        return;
    // A place chosen from one list has no meaning in the other, so the choice goes whichever way
    // the box moved.
    m_igreja->setCurrentIndex(-1);
    if (marcado) {
        // Only the congregation box conflicts with m_qualquer; a church may be chosen along with
        // it, as the handler of m_qualquer also allows.
        if (esta == m_congregacao)
            m_qualquer->setChecked(false);
        // Unticking the other box re-enters this method for it with marcado false, which resets
        // the index and refreshes the visibility but loads nothing. The list loaded next therefore
        // belongs to the box just ticked.
        outra->setChecked(false);
        ListaIgrejas(quais);
    }
    mostraIgreja();
}

void TfraTipoParticipante::mostraIgreja()
{
    m_igreja->setVisible(m_congregacao->isChecked() || m_naIgreja->isChecked());
}

void TfraTipoParticipante::ListaIgrejas(Igrejas quais)
{
    // Congregations are the participants with bond W or G, churches those with bond I, the letters
    // given to Missão, Congregação and Igreja in criaVinculos.
    const QString sql = quais == Igrejas::Congregacoes
                            ? QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE CodVinculo IN ('W', 'G') ORDER BY Nome")
                            : QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE CodVinculo = 'I' ORDER BY Nome");
    m_igreja->clear();
    const JetRecordset rs = m_db.Query(sql);
    for (int r = 0; r < rs.RecordCount(); ++r)
        m_igreja->addItem(rs.text(r, 1), rs.value(r, 0).toInt());
    // An empty combo selects the first item added to it; this undoes that, so Criterios reports
    // kNenhum until a place is picked.
    m_igreja->setCurrentIndex(-1);
}

// Keeps one side of the pair ticked. With Homens and Mulheres both on, unticking Homens changes
// nothing else; unticking Mulheres next leaves neither, so Homens is ticked again. That second
// toggle finds a ticked box and ends there, so the two connections do not loop.
void TfraTipoParticipante::par(QCheckBox *a, QCheckBox *b, bool inerteEmMassa)
{
    for (auto [esta, outra] : {std::pair{a, b}, std::pair{b, a}})
        connect(esta, &QCheckBox::toggled, this, [this, esta, outra, inerteEmMassa] {
            if (inerteEmMassa && m_bulk)
                return;
            // A disabled pair may be left empty; TrataFiltrosTipoPessoa relies on this to clear
            // the boxes that do not apply.
            if (!esta->isChecked() && !outra->isChecked() && esta->isEnabled())
                outra->setChecked(true);
        });
}

// Works on the bonds of the current person type, plus the activity pair for Física. m_bulk is
// needed when unticking: without it, clearing Ativo and then Inativo would tick Ativo back.
void TfraTipoParticipante::marcaVinculos(bool marca)
{
    m_bulk = true;
    if (m_fisica->isChecked()) {
        for (const auto &[c, letra] : m_atividade + m_fisicos)
            c->setChecked(marca);
    } else {
        for (const auto &[c, letra] : m_juridicos)
            c->setChecked(marca);
    }
    m_bulk = false;
}

void TfraTipoParticipante::TrataFiltrosTipoPessoa()
{
    const bool fisica = m_fisica->isChecked();
    // Disabling has to precede the unticking below: the pairs in m_sexo and m_vivos ignore m_bulk,
    // and only their disabled state keeps the pair rule from ticking a side again.
    for (QWidget *w : m_soFisica)
        w->setEnabled(fisica);
    for (const auto &[c, letra] : m_fisicos)
        c->setVisible(fisica);
    for (const auto &[c, letra] : m_juridicos) {
        c->setEnabled(!fisica);
        c->setVisible(!fisica);
    }
    // Set directly because a change of person type need not toggle m_faixa, whose handler
    // otherwise controls the ages.
    m_idadeInicial->setEnabled(fisica && m_faixa->isChecked());
    m_idadeFinal->setEnabled(fisica && m_faixa->isChecked());
    if (!fisica) {
        m_bulk = true;
        // An unticked list yields an empty string, so under Jurídica the sex, activity and living
        // criteria go out empty and OpcoesVinculos has only the letters of m_juridicos.
        for (const auto *l : {&m_atividade, &m_fisicos, &m_sexo, &m_vivos})
            for (const auto &[c, letra] : *l)
                c->setChecked(false);
        m_lider->setChecked(false);
        m_faixa->setChecked(false);
        m_tipoSangue->setCurrentIndex(0);
        m_estadoCivil->setCurrentIndex(0);
        m_grauInstrucao->setCurrentIndex(0);
        m_bulk = false;
    } else {
        // The reverse case: none of these letters may remain, since Criterios joins both bond
        // lists.
        for (const auto &[c, letra] : m_juridicos)
            c->setChecked(false);
    }
}

// Resets the filters without changing the person type or reloading a list. The yes/no pairs get
// both sides ticked, the code combos return to their blank item, and the address texts are emptied
// while their suggestions stay.
void TfraTipoParticipante::LimpaFiltros()
{
    m_bulk = true;
    for (QCheckBox *c : {m_semEmail, m_lider, m_faixa, m_nomeContem, m_logradouroDif, m_bairroDif, m_cidadeDif, m_ufDif})
        c->setChecked(false);
    m_nome->clear();
    for (const auto *l : {&m_sexo, &m_vivos, &m_info1, &m_info2, &m_sangue, &m_orgaos, &m_disciplina, &m_transito, &m_doenca})
        for (const auto &[c, letra] : *l)
            c->setChecked(true);
    m_local->setChecked(true);
    m_todos->setChecked(true);
    for (QComboBox *c : {m_estadoCivil, m_grauInstrucao, m_tipoSangue})
        c->setCurrentIndex(0);
    for (QComboBox *c : {m_logradouro, m_cidade, m_bairro, m_pais})
        c->setEditText(QString());
    m_uf->clear();
    m_igreja->setCurrentIndex(-1);
    // marcaVinculos raises and lowers m_bulk itself instead of restoring it, so it runs after this
    // block; inside, it would end the quiet period early.
    m_bulk = false;
    marcaVinculos(true);
}

// Replaces the captions given at creation and leaves the ticks alone. A congregacao of
// "Congregação" gives "Em qualquer congregação".
void TfraTipoParticipante::SetNomesDaIgreja(const QString &nomeIgreja, const QString &congregacao)
{
    m_local->setText(nomeIgreja);
    m_qualquer->setText(QStringLiteral("Em qualquer ") + congregacao.toLower());
}

void TfraTipoParticipante::PreencheEnderecos()
{
    const auto preenche = [this](QComboBox *combo, const char *coluna) {
        // clear() also empties the edit field of an editable combo, so the text typed so far is
        // saved and put back after the refill.
        const QString texto = combo->currentText();
        combo->clear();
        const JetRecordset rs = m_db.Query(QStringLiteral("SELECT DISTINCT %1 FROM Participantes ORDER BY %1").arg(QLatin1String(coluna)));
        // Values of fewer than two characters after trimming are skipped: a lone "-" is left out,
        // "SP" is kept. The item itself keeps its original spacing.
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (rs.text(r, 0).trimmed().size() > 1)
                combo->addItem(rs.text(r, 0));
        combo->setEditText(texto);
    };
    preenche(m_logradouro, "EnderecoCompleto");
    preenche(m_bairro, "Bairro");
    preenche(m_cidade, "Cidade");
    preenche(m_pais, "Pais");
}

// The letters follow the list's order: for m_vivos, both ticked give "SN", only Falecidos gives
// "N", and none gives an empty string.
QString TfraTipoParticipante::letras(const QList<QPair<QCheckBox *, QChar>> &caixas)
{
    QString s;
    for (const auto &[c, letra] : caixas)
        if (c->isChecked())
            s += letra;
    return s;
}

// Reads the widgets as they stand and changes nothing. The ages go out even when the age box is
// off, so FiltraFaixa tells whether they count.
CriteriosDePessoas TfraTipoParticipante::Criterios() const
{
    CriteriosDePessoas c;
    c.OpcoesFisJur = m_fisica->isChecked() ? QStringLiteral("F") : QStringLiteral("J");
    c.OpcoesSexo = letras(m_sexo);
    c.OpcoesVinculos = letras(m_fisicos) + letras(m_juridicos);
    c.OpcoesAtividade = letras(m_atividade);
    c.OpcoesVivoOuNao = letras(m_vivos);
    c.OpcoesEmDisciplina = letras(m_disciplina);
    c.OpcoesEmTransito = letras(m_transito);
    c.OpcoesAusentePorDoenca = letras(m_doenca);
    c.OpcoesInfo1 = letras(m_info1);
    c.OpcoesInfo2 = letras(m_info2);
    c.OpcoesDoadorDeOrgaos = letras(m_orgaos);
    c.OpcoesDoadorDeSangue = letras(m_sangue);
    c.SomenteLiderFamiliar = m_lider->isChecked();
    c.NaoPossuiEmail = m_semEmail->isChecked();
    c.FiltraFaixa = m_faixa->isChecked();
    c.IdadeInicial = m_idadeInicial->value();
    c.IdadeFinal = m_idadeFinal->value();
    c.Pais = {m_pais->currentText(), m_paisDif->isChecked()};
    c.UF = {m_uf->text(), m_ufDif->isChecked()};
    c.Cidade = {m_cidade->currentText(), m_cidadeDif->isChecked()};
    c.Bairro = {m_bairro->currentText(), m_bairroDif->isChecked()};
    c.Logradouro = {m_logradouro->currentText(), m_logradouroDif->isChecked()};
    // True without settings or when ConfigReg is "B". m_settings is read at each call, so the
    // settings object must outlive the use of this panel.
    c.LogradouroInteiro = !m_settings || m_settings->ConfigReg() == QLatin1String("B");
    c.TipoSangue = m_tipoSangue->currentText();
    c.EstadoCivil = codigoDoTexto(m_estadoCivil);
    c.GrauInstrucao = codigoDoTexto(m_grauInstrucao);
    c.NomeContem = m_nomeContem->isChecked();
    c.Nome = m_nome->text();
    c.NomeNoInicio = m_noInicio->isChecked();
    c.CongregaTodos = m_todos->isChecked();
    c.CongregaLocal = m_local->isChecked();
    c.CongregaNenhumLocal = m_nenhum->isChecked();
    c.CongregaQualquerCong = m_qualquer->isChecked();
    c.CongregaIgreja = m_naIgreja->isChecked();
    c.CongregaCongregacao = m_congregacao->isChecked();
    c.Igreja = m_igreja->currentIndex() < 0 ? kNenhum : m_igreja->currentData().toInt();
    return c;
}

QList<QCheckBox *> TfraTipoParticipante::CaixasDeCongregacao() const
{
    // The order differs from the one on screen, so code that goes by position must follow this
    // list.
    return {m_local, m_congregacao, m_naIgreja, m_nenhum, m_qualquer};
}

QList<QRadioButton *> TfraTipoParticipante::RadiosDoNome() const
{
    return {m_noInicio, m_qqParte};
}
