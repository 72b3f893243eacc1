/*
 * Builds the person page, with its outer tabs and the inner tabs of personal data, and keeps its
 * boxes in step with the current record of TdmParticipantes. criaCampo registers boxes by column
 * in m_campos and their labels in m_rotulos, where the other methods find them. What the user
 * enters goes through escreve to the record, which then triggers the rules tied to that column;
 * values come back through mostra. m_carregando is set while boxes are filled, so that filling is
 * not taken for typing. Carrega shows a record, atualizaEstado follows the dataset's state, and
 * aplicaRegras decides which boxes and tabs are seen.
 */
#include "people/framParticipante.h"

#include "people/framFotoParticipante.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/EscolheLogradouro.h"
#include "people/EstiloDeAbas.h"
#include "people/RegrasPaginaParticipante.h"
#include "people/dtmParticipantes.h"

#include <QTimer>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Used both to read typed dates and to show stored ones, so the two directions must keep sharing
// it.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// The boxes of people's names.
const QStringList kNomes = {QStringLiteral("Nome"), QStringLiteral("NomeDoPai"), QStringLiteral("NomeDaMae")};

// The boxes that look a person or organisation up by code.
const char *const kConsultas[] = {"CodIgreja", "ContFamiliar", "EstadoCivil", "CodNivelInstrucao", "FormaTratamento"};

// The keys that drop a combo box's list down.
bool abreLista(const QKeyEvent &tecla)
{
    const bool alt = tecla.modifiers() & Qt::AltModifier;
    // The arrows count with Alt alone, because a bare arrow moves the choice within the list
    // without opening it. F4 counts with or without Alt.
    return tecla.key() == Qt::Key_F4 || (alt && (tecla.key() == Qt::Key_Down || tecla.key() == Qt::Key_Up));
}

} // namespace

// The order matters throughout: boxes must exist before Campos(...).first() asks for them, and
// tabs before findChild looks for them. The dataset's signal is connected near the end because
// atualizaEstado touches nearly all that is built here.
TfraParticipante::TfraParticipante(TdmParticipantes &dm, TPermissoes &permissoes, const TMainSettings &settings,
                                   QWidget *parent)
    : QWidget(parent), m_dm(dm), m_permissoes(permissoes), m_settings(settings)
{
    setObjectName(QStringLiteral("Participante"));
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QFormLayout;
    for (const Campo &c : {Campo{"Nome", "Nome", Tipo::Texto}, Campo{"TipoPessoa", "Tipo de pessoa", Tipo::Escolha},
                           Campo{"CodVinculo", "Vínculo", Tipo::Escolha}}) {
        QWidget *w = criaCampo(c, this);
        topo->addRow(m_rotulos.value(w), w);
    }
    // The settings carry the church's own word for the bond, which replaces the label given in the
    // table above.
    m_rotulos.value(Campos(QStringLiteral("CodVinculo")).first())->setText(m_settings.NomeVinculo());
    // The cast is unchecked and holds because a column of kind Texto gets a QLineEdit. Changing a
    // column's kind in the tables means looking for such casts too.
    connect(static_cast<QLineEdit *>(Campos(QStringLiteral("Nome")).first()), &QLineEdit::editingFinished, this,
            [this] { propoeNomeEmail(); });

    layout->addLayout(topo);

    m_pcParticipante = new QTabWidget(this);
    m_pcParticipante->setObjectName(QStringLiteral("pcParticipante"));
    layout->addWidget(m_pcParticipante, 1);
    auto *dados = new QWidget;
    // Tabs are found by object name in MostraFoco and in the visibility rules, so this name is
    // shared with the save through its constant.
    dados->setObjectName(QString::fromLatin1(SalvaParticipante::kDadosPessoais));
    auto *dadosLayout = new QHBoxLayout(dados);
    m_pcDadosPessoais = new QTabWidget(dados);
    m_pcDadosPessoais->setObjectName(QStringLiteral("pcDadosPessoais"));
    dadosLayout->addWidget(m_pcDadosPessoais, 1);
    m_pcParticipante->addTab(dados, QStringLiteral("Dados Pessoais"));
    // Every tab in sight at the window's smallest size: the many personal-data
    // tabs stand along the side, written level; both bars keep narrow spaces.
    auto *estilo = new EstiloDeAbas(this);
    m_pcParticipante->tabBar()->setStyle(estilo);
    m_pcDadosPessoais->setTabPosition(QTabWidget::West);
    m_pcDadosPessoais->tabBar()->setStyle(estilo);

    // Each entry gives the column, the label and the kind of box. The tab's object name is the key
    // that AbasVisiveis answers with, so a renamed tab would be hidden.
    criaAba(m_pcDadosPessoais, "tsIdentificacao", "Identificação",
            {{"Sexo", "Sexo", Tipo::Escolha}, {"DataNasc", "Nascimento", Tipo::Data},
             {"DataCasam", "Casamento", Tipo::Data}, {"DataFalec", "Falecimento", Tipo::Data},
             {"EstadoCivil", "Estado civil", Tipo::Escolha}, {"CodNivelInstrucao", "Grau de instrução", Tipo::Escolha}, {"NumID", "Nº Identificador", Tipo::Texto},
             {"CodContribuinte", "Cód. Contribuinte", Tipo::Texto}, {"Ativo", "Ativo", Tipo::Flag},
             {"EmTransito", "Em trânsito", Tipo::Flag}, {"AusentePorDoenca", "Aus. por doença", Tipo::Flag},
             {"EmDisciplina", "Em disciplina", Tipo::Flag}, {"Pastor", "Pastor", Tipo::Flag},
             {"LiderFamiliar", "Líder familiar", Tipo::Flag}, {"Doador", "Doador de sangue", Tipo::Flag},
             {"DoadorDeOrgaos", "Doador de órgãos", Tipo::Flag}, {"Info1", "Info1", Tipo::Flag},
             {"Info2", "Info2", Tipo::Flag}});
    // DataNasc gets a second box here, so m_campos holds two for that column and aplicaRegras
    // shows one of them. The identifier, contributor code and document boxes are moved to this tab
    // when an organisation is shown.
    criaAba(m_pcDadosPessoais, "tsIdentPJ", "Identificação",
            {{"DataNasc", "Fundação", Tipo::Data}, {"DataRecad", "Recadastramento", Tipo::Data}});
    criaAba(m_pcDadosPessoais, "tsContato", "Contato",
            {{"NomeEmail", "Nome p/ e-mail/corresp", Tipo::Texto}, {"FormaTratamento", "Forma de tratamento", Tipo::Escolha}, {"Tel", "Telefone(s)", Tipo::Texto},
             {"Email100", "E-mail", Tipo::Texto}, {"Site", "Site", Tipo::Texto},
             {"FormaDeComunicacao", "Meio de Comunicação", Tipo::Escolha}, {"ContFamiliar", "", Tipo::Escolha}});
    criaAba(m_pcDadosPessoais, "tsEndereco", "Endereço",
            {{"EnderecoCompleto", "Logradouro", Tipo::Texto}, {"Numero", "Nº", Tipo::Texto},
             {"Complemento", "Complemento", Tipo::Texto}, {"Bairro", "Bairro", Tipo::Texto},
             {"Cidade", "Cidade", Tipo::Texto}, {"UF", "UF", Tipo::Texto}, {"Pais", "País", Tipo::Texto},
             {"CEP", "CEP", Tipo::Texto}, {"RegiaoCidade", "Região", Tipo::Texto},
             {"ReferenciaEnd", "Referência", Tipo::Texto}, {"Etiqueta", "Etiqueta", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsOrigem", "Origem",
            {{"NomeDoPai", "Nome do pai", Tipo::Texto}, {"NomeDaMae", "Nome da mãe", Tipo::Texto},
             {"Naturalidade", "Naturalidade", Tipo::Texto}, {"Nacionalidade", "Nacionalidade", Tipo::Texto},
             {"ReligiaoAtual", "Religião atual", Tipo::Texto}, {"ReligiaoAnterior", "Religião anterior", Tipo::Texto}});
    criaAba(m_pcDadosPessoais, "tsDocumentacao", "Documentação",
            {{"CPF", "CPF", Tipo::Texto}, {"Ident", "Identidade", Tipo::Texto}, {"OrgaoEm", "Órgão emissor", Tipo::Texto},
             {"TipoSang", "Tipo sanguíneo", Tipo::Texto}, {"TitEleitor", "Título de eleitor", Tipo::Texto},
             {"Passaporte", "Passaporte", Tipo::Texto}});
    criaAba(m_pcDadosPessoais, "tsInfoEcles", "Informações eclesiásticas",
            {{"Congrega", "Congrega", Tipo::Escolha}, {"CodIgreja", "", Tipo::Escolha}, {"UltIgreja", "Última igreja", Tipo::Texto},
             {"EraMembroUltIgreja", "Era membro?", Tipo::Flag}, {"TipoContribuinte", "Contribuinte", Tipo::Flag},
             {"BatismoNoES", "Batizado no Espírito Santo  -", Tipo::Flag}, {"AnoBatismoNoES", "Ano", Tipo::Ano}});
    criaAba(m_pcDadosPessoais, "tsSugestoes", "Sugestões", {{"Sugestoes", "Sugestões", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsNecOracao", "Necessidades de oração", {{"NecOracao", "Necessidades", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsTestemunho", "Testemunho", {{"Testemunho", "Testemunho", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsCaracFisicas", "Características físicas",
            {{"Altura", "Altura", Tipo::Texto}, {"Peso", "Peso", Tipo::Texto},
             {"CaracFisicas", "Características", Tipo::Memo}, {"HistMedico", "Histórico médico", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsPreferencias", "Preferências",
            {{"Prato", "Prato", Tipo::Texto}, {"Lugar", "Lugar", Tipo::Texto}, {"Hino", "Hino", Tipo::Texto},
             {"Verso", "Versículo", Tipo::Texto}, {"Opinioes", "Opiniões", Tipo::Memo}});
    criaAba(m_pcDadosPessoais, "tsLocalTrab", "Local de trabalho",
            {{"NomeEmpresa", "Empresa", Tipo::Texto}, {"EnderecoTrab", "Logradouro", Tipo::Texto},
             {"NumeroTrab", "Nº", Tipo::Texto}, {"BairroTrab", "Bairro", Tipo::Texto},
             {"CidadeTrab", "Cidade", Tipo::Texto}, {"UFTrab", "UF", Tipo::Texto}, {"CEPTrab", "CEP", Tipo::Texto}});
    // Needs the identification tab made above, which it finds by name.
    criaFoto();
    // Kept apart because the text of this label changes with the kind of person, while the label
    // itself moves along with its box.
    m_rotuloDocumento = m_rotulos.value(Campos(QStringLiteral("CPF")).first());
    m_rotulos.value(Campos(QStringLiteral("Info1")).first())->setText(m_settings.Info1());
    m_rotulos.value(Campos(QStringLiteral("Info2")).first())->setText(m_settings.Info2());
    m_rotulos.value(Campos(QStringLiteral("Ativo")).first())->setText(m_settings.VinculoAtivo());
    // These tabs start as bare named widgets; the notes tab gets its box and button just below.
    // Their names are what the visibility rules and the title table go by.
    for (const char *aba : {"tsContribuicoes", "tsAnotacoes", "tsHistoricoPartic", "tsNumeros", "tsMovimentacao",
                            "tsAjusteSom"}) {
        auto *w = new QWidget;
        w->setObjectName(QString::fromLatin1(aba));
        static const QHash<QString, QString> titulos = {
            {"tsContribuicoes", "Contribuições"}, {"tsAnotacoes", "Anotações"}, {"tsHistoricoPartic", "Histórico"},
            {"tsNumeros", "Números"}, {"tsMovimentacao", "Movimentação"}, {"tsAjusteSom", "Config. som"}};
        m_pcParticipante->addTab(w, titulos.value(w->objectName()));
    }
    // addTab has already put the notes widget under the tab set, which is why findChild reaches
    // it.
    auto *nota = new QPlainTextEdit(m_pcParticipante->findChild<QWidget *>(QStringLiteral("tsAnotacoes")));
    nota->setObjectName(QStringLiteral("dbmAnotacoes"));
    nota->setAccessibleName(QStringLiteral("Anotações"));
    auto *notaLayout = new QVBoxLayout(nota->parentWidget());
    notaLayout->addWidget(nota);
    m_btnIncluiData = new QPushButton(QStringLiteral("Inclui data atual"), nota->parentWidget());
    m_btnIncluiData->setObjectName(QStringLiteral("btnIncluiDataAtual"));
    notaLayout->addWidget(m_btnIncluiData, 0, Qt::AlignLeft);
    connect(m_btnIncluiData, &QPushButton::clicked, this, [this] { IncluiDataAtual(); });
    // The note is not a column of m_campos and goes to the data module by its own call.
    // textChanged is also raised when Carrega fills the box, hence the test of m_carregando.
    connect(nota, &QPlainTextEdit::textChanged, this, [this, nota] {
        if (!m_carregando)
            m_dm.SetNota(nota->toPlainText());
    });
    // The document is formatted when the user leaves the box or presses Enter, so that punctuation
    // does not shift under the cursor while digits are typed.
    connect(static_cast<QLineEdit *>(Campos(QStringLiteral("CPF")).first()), &QLineEdit::editingFinished, this,
            [this] { formataDocumento(); });
    // Reacts to each keystroke. The handler connected in criaCampo runs first, so the typed CEP is
    // already in the record if aoDigitarCEP loads the page again.
    connect(static_cast<QLineEdit *>(Campos(QStringLiteral("CEP")).first()), &QLineEdit::textEdited, this,
            [this](const QString &cep) { aoDigitarCEP(cep); });
    connect(static_cast<QLineEdit *>(Campos(QStringLiteral("CEPTrab")).first()), &QLineEdit::editingFinished, this,
            [this] { aoSairDoCEPTrab(); });
    criaBotoesDoEndereco();
    criaOfertasAoDigitar();
    criaConsultas();
    criaBotaoGrausDeInstrucao();
    preencheEscolhas();
    connect(&m_dm.cdsParticipantes(), &JetDataset::stateChanged, this, [this] { atualizaEstado(); });
    // The dataset reports changes of state only, so the starting state is applied by hand. The
    // address, date and schooling buttons must exist by now, because this call uses them without a
    // test.
    atualizaEstado();
}

// Rows appear in the order of the list. The form layout made here is relied on by the methods that
// later cast the tab's layout to QFormLayout.
QWidget *TfraParticipante::criaAba(QTabWidget *pai, const QString &nome, const QString &titulo,
                                   std::initializer_list<Campo> campos)
{
    auto *aba = new QWidget;
    aba->setObjectName(nome);
    auto *form = new QFormLayout(aba);
    for (const Campo &c : campos) {
        QWidget *w = criaCampo(c, aba);
        form->addRow(m_rotulos.value(w), w);
    }
    pai->addTab(aba, titulo);
    return aba;
}

QWidget *TfraParticipante::criaCampo(const Campo &campo, QWidget *pai)
{
    const QString coluna = QString::fromLatin1(campo.coluna);
    QWidget *w = nullptr;
    switch (campo.tipo) {
    case Tipo::Texto:
    case Tipo::Data:
    case Tipo::Ano: {
        auto *e = new QLineEdit(pai);
        // More than a hint: mostra recognises a date box by this exact text. If it changed here
        // alone, dates would be shown as plain text.
        if (campo.tipo == Tipo::Data)
            e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        if (campo.tipo == Tipo::Ano)
            e->setValidator(new QIntValidator(1, 9999, e));
        // textEdited is raised by the user's typing and not by setText, so showing a record in
        // these boxes does not write it back.
        connect(e, &QLineEdit::textEdited, this, [this, coluna, e, tipo = campo.tipo] {
            if (tipo == Tipo::Ano)
                return escreve(coluna, e->text().isEmpty() ? QVariant() : QVariant(e->text().toInt()));
            if (tipo == Tipo::Texto) {
                // A name starts with a capital, whatever was typed first.
                if (kNomes.contains(coluna) && e->text().size() == 1)
                    e->setText(e->text().toUpper());
                // Read from the box again so that the capital letter is what gets stored. The
                // setText above does not raise textEdited, so this handler is not entered twice.
                return escreve(coluna, e->text());
            }
            // An unfinished date stores null. While "05/03/1980" is being typed, "05/0" gives
            // null, and the complete text gives the date.
            const QDate d = QDate::fromString(e->text(), kFormatoData);
            escreve(coluna, d.isValid() ? QVariant(StoredDate::wallClock(d)) : QVariant());
        });
        w = e;
        break;
    }
    case Tipo::Memo: {
        auto *m = new QPlainTextEdit(pai);
        // Unlike textEdited, this signal also comes when the text is set by code; escreve drops
        // those calls while m_carregando is set.
        connect(m, &QPlainTextEdit::textChanged, this, [this, coluna, m] { escreve(coluna, m->toPlainText()); });
        w = m;
        break;
    }
    case Tipo::Flag: {
        auto *c = new QCheckBox(pai);
        // toggled is raised by setChecked as well, so filling this box also depends on
        // m_carregando. Flags are stored as the letters S and N.
        connect(c, &QCheckBox::toggled, this,
                [this, coluna](bool marcada) { escreve(coluna, marcada ? QStringLiteral("S") : QStringLiteral("N")); });
        w = c;
        break;
    }
    case Tipo::Escolha: {
        auto *c = new QComboBox(pai);
        // activated comes from the user's choice and not from setCurrentIndex, so filling the list
        // does not write. The item's data is the stored code, its text what is seen.
        connect(c, &QComboBox::activated, this, [this, coluna, c] { escreve(coluna, c->currentData()); });
        w = c;
        break;
    }
    }
    // The count is taken before the insert, so boxes of one column are numbered from 0: DataNasc_0
    // on the person's tab and DataNasc_1 on the organisation's.
    w->setObjectName(coluna + QLatin1Char('_') + QString::number(m_campos.count(coluna)));
    w->setProperty("campo", coluna);
    m_campos.insert(coluna, w);
    // The label is made even when its text is empty, since callers look it up for each box without
    // testing for null. The caller places it in a layout.
    m_rotulos.insert(w, new QLabel(QString::fromUtf8(campo.rotulo), pai));
    return w;
}

void TfraParticipante::preencheEscolhas()
{
    // A list filled again still shows the record's value.
    const bool carregando = std::exchange(m_carregando, true);
    // Fills the column's boxes and then selects the record's value again, because clear() has
    // dropped the choice.
    auto preenche = [this](const char *coluna, const QList<std::pair<QString, QString>> &itens) {
        for (QWidget *w : Campos(QString::fromLatin1(coluna))) {
            auto *c = static_cast<QComboBox *>(w);
            c->clear();
            for (const auto &[valor, texto] : itens)
                c->addItem(texto, valor);
            mostra(c, QString::fromLatin1(coluna));
        }
    };
    preenche("TipoPessoa", {{"F", "Física"}, {"J", "Jurídica"}});
    preenche("Sexo", {{"M", "Masculino"}, {"F", "Feminino"}});
    preenche("FormaDeComunicacao", {{"EP", "E-mail pessoal"}, {"CP", "Corresp. pessoal"},
                                    {"EF", "E-mail familiar para ->"}, {"CF", "Corresp. familiar para ->"}});
    preenche("Congrega", {{"L", "Localmente"}, {"I", "Congregação:"}, {"J", "Na igreja:"}, {"N", "Nenhum local"}});
    // The bonds of the kind of person, by their configured words, in the order of the words.
    static const QStringList juridicos = {"R", "I", "G", "A", "X", "W", "H", "P", "Z", "Y", "K", "S"};
    // The kind as shown: also that of a person being registered while nobody else is listed.
    const bool fisica = valorMostrado(QStringLiteral("TipoPessoa")) != QLatin1String("J");
    // The list depends on the kind of person, which is why HabilitaPessoaFisica fills the lists
    // again when the kind changes.
    QList<std::pair<QString, QString>> vinculos;
    for (const QString &codigo : fisica ? TMainSettings::CodigosVinculoPessoa() : juridicos)
        vinculos.append({codigo, m_settings.NomeDoVinculo(codigo)});
    std::sort(vinculos.begin(), vinculos.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    preenche("CodVinculo", vinculos);
    // Restores the earlier value and does not simply clear the flag, because Carrega calls this
    // method in the middle of its own loading.
    m_carregando = carregando;
    // With false, the family contact list gets just the chosen person, so showing a record does
    // not read the whole church.
    for (const char *coluna : kConsultas)
        preencheConsulta(coluna, false);
}

void TfraParticipante::criaConsultas()
{
    // The two boxes that stand beside the choice that shows them have no label: they are named.
    consulta("CodIgreja")->setAccessibleName(QStringLiteral("Igreja em que congrega"));
    consulta("ContFamiliar")->setAccessibleName(QStringLiteral("Familiar que recebe"));
    for (const char *coluna : kConsultas) {
        // The filter leads to eventFilter, which reads the list again just before it opens.
        QComboBox *lista = consulta(coluna);
        // Its list is read again when it drops down and by its pop-up item.
        lista->installEventFilter(this);
        lista->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *atualizar = new QAction(QStringLiteral("Atualizar"), lista);
        // Capturing the bare pointer is enough, as the names in kConsultas are string literals
        // that live as long as the program.
        connect(atualizar, &QAction::triggered, this, [this, coluna] { preencheConsulta(coluna); });
        lista->addAction(atualizar);
        // Its hint is the chosen name.
        connect(lista, &QComboBox::currentTextChanged, lista, &QWidget::setToolTip);
    }
}

void TfraParticipante::criaBotaoGrausDeInstrucao()
{
    // "..." beside the schooling level: the catalogue's editor, then the list read again.
    QComboBox *lista = consulta("CodNivelInstrucao");
    auto *form = static_cast<QFormLayout *>(lista->parentWidget()->layout());
    int linha = -1;
    QFormLayout::ItemRole papel;
    // The row number is needed to put the box back in the same place among the others.
    form->getWidgetPosition(lista, &linha, &papel);
    // takeRow hands the row over without deleting its widgets, which removeRow would do. The box
    // must survive because m_campos still points to it.
    const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
    auto *comBotao = new QHBoxLayout;
    comBotao->addWidget(lista, 1);
    m_btnGrausDeInstrucao = new QToolButton(lista->parentWidget());
    m_btnGrausDeInstrucao->setObjectName(QStringLiteral("btnGrausDeInstrucao"));
    m_btnGrausDeInstrucao->setText(QStringLiteral("..."));
    m_btnGrausDeInstrucao->setToolTip(QStringLiteral("Chama a tela de cadastro de graus de instrução"));
    comBotao->addWidget(m_btnGrausDeInstrucao);
    form->insertRow(linha, tirada.labelItem->widget(), comBotao);
    // The two layout items now belong to this method. Deleting them frees the wrappers and leaves
    // the label and the box alive.
    delete tirada.labelItem;
    delete tirada.fieldItem;
    // The editor is supplied from outside and may not be set, in which case the button does
    // nothing. The list is read after the editor returns, to show what was changed there.
    connect(m_btnGrausDeInstrucao, &QToolButton::clicked, this, [this] {
        if (!m_editaGrausDeInstrucao)
            return;
        m_editaGrausDeInstrucao();
        preencheConsulta("CodNivelInstrucao");
    });
}

QComboBox *TfraParticipante::consulta(const char *coluna) const
{
    // Valid for columns created as Escolha; the cast checks nothing, and first() needs the column
    // to have a box.
    return static_cast<QComboBox *>(Campos(QString::fromLatin1(coluna)).first());
}

void TfraParticipante::preencheConsulta(const char *coluna, bool inteira)
{
    const JetDataset &ds = m_dm.cdsParticipantes();
    // A first person being inserted leaves the dataset empty while editing, and that still counts
    // as a record. Without a record the list holds the blank item alone.
    const bool comRegistro = ds.Active() && (!ds.IsEmpty() || m_dm.EmEdicao());
    // The family contact may be any person of the church: the page shows the
    // one chosen, and reads everybody when the user opens the list.
    const bool contato = qstrcmp(coluna, "ContFamiliar") == 0;
    // The churches offered depend on the Congrega value in the record, so that value must be
    // written before this list is filled.
    const QList<std::pair<int, QString>> itens =
        !comRegistro                       ? QList<std::pair<int, QString>>()
        : qstrcmp(coluna, "CodIgreja") == 0 ? m_dm.IgrejasParaCongregar(m_dm.Texto(QStringLiteral("Congrega")))
        : contato && inteira                ? m_dm.ContatosFamiliares()
        : contato                           ? m_dm.ContatoFamiliarEscolhido()
                                            : m_dm.ItensDoCatalogo(QString::fromLatin1(coluna));
    QComboBox *lista = consulta(coluna);
    const bool carregando = std::exchange(m_carregando, true);
    lista->clear();
    // Its empty data stands for no choice: mostra finds it for a null field, and escreve turns it
    // back into null.
    lista->addItem(QString(), QString());
    // Codes are stored as text because mostra searches by text. A field holding 12 is looked up as
    // "12" and would have to match an item of the same type.
    for (const auto &[codigo, nome] : itens)
        lista->addItem(nome, QString::number(codigo));
    mostra(lista, QString::fromLatin1(coluna));
    m_carregando = carregando;
}

// Called after escreve has stored the choice in the opcoes column. It refills the dependent list,
// drops a code that no longer fits, and moves the focus to whichever box the user needs next.
void TfraParticipante::aoEscolherOpcaoDaConsulta(const char *coluna, const char *opcoes, bool escolhe)
{
    QComboBox *lista = consulta(coluna);
    const QString nome = QString::fromLatin1(coluna);
    // Read before anything changes, so that a field that was already null is not written again.
    const bool tinha = !m_dm.Campo(nome).isNull();
    preencheConsulta(coluna, escolhe);
    // A code that the new choice does not list, or a choice without a list, leaves the record.
    if (tinha && (!escolhe || lista->currentIndex() <= 0)) {
        // Example: church 5 is in the record and the new choice does not list it. The lookup gives
        // index -1, the field becomes null and the blank item is selected. setCurrentIndex raises
        // no activated signal, so escreve is not entered again.
        m_dm.SetCampo(nome, QVariant());
        lista->setCurrentIndex(0);
    }
    // Comes before the focus is set, because the rules may only now make the dependent list
    // visible.
    aplicaRegras();
    if (escolhe)
        lista->setFocus();
    else
        Campos(QString::fromLatin1(opcoes)).first()->setFocus();
}

void TfraParticipante::criaFoto()
{
    // The photo area (the picture, its framing dialog and its menu) stands at the top right of the
    // person's identification, beside its boxes, which keep the room it takes.
    QWidget *identificacao = m_pcDadosPessoais->findChild<QWidget *>(QStringLiteral("tsIdentificacao"));
    m_foto = TfraFotoParticipante::CriaNaPagina(m_dm, m_settings, identificacao);
    QLayout *form = identificacao->layout();
    QMargins margens = form->contentsMargins();
    // The margin keeps the form's boxes out of the photo's area. poeFoto subtracts the same
    // constant to get the original margin back, so the two must change together.
    margens.setRight(margens.right() + kLarguraDaFoto);
    form->setContentsMargins(margens);
    // The photo is positioned by hand and not by the layout, so changes in size of the tab or of
    // the photo have to be noticed through eventFilter.
    identificacao->installEventFilter(this);
    m_foto->installEventFilter(this);
}

void TfraParticipante::poeFoto()
{
    const QWidget *identificacao = m_foto->parentWidget();
    // The original margin serves for both the right and the top. With a margin of 9, a tab 600
    // wide and a photo 140 wide, the photo goes to x = 600 - 9 - 140 = 451 and y = 9.
    const int direita = identificacao->layout()->contentsMargins().right() - kLarguraDaFoto;
    // Must come before the move, which uses the photo's new width.
    m_foto->adjustSize();
    m_foto->move(identificacao->width() - direita - m_foto->width(), direita);
}

bool TfraParticipante::eventFilter(QObject *objeto, QEvent *evento)
{
    // m_foto is tested before its parent is asked for, since it may still be null.
    if ((objeto == m_foto || (m_foto && objeto == m_foto->parentWidget()))
        && (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest))
        poeFoto();
    // The filter runs before the box handles the event, so the list is fresh when it drops down.
    // While browsing it is left alone.
    for (const char *coluna : kConsultas) {
        if (objeto != consulta(coluna) || !m_dm.EmEdicao())
            continue;
        const bool abre = evento->type() == QEvent::MouseButtonPress
                          || (evento->type() == QEvent::KeyPress && abreLista(*static_cast<QKeyEvent *>(evento)));
        if (abre)
            preencheConsulta(coluna);
    }
    // The event is passed on after the refill, so the click or key still opens the list.
    return QWidget::eventFilter(objeto, evento);
}

void TfraParticipante::escreve(const QString &coluna, const QVariant &valor)
{
    // The first test stops values set by code from coming back as edits; the second keeps the
    // record untouched outside an insert or change.
    if (m_carregando || !m_dm.EmEdicao())
        return;
    // A looked-up person's code, or none for the empty item.
    const bool codigo = std::find(std::begin(kConsultas), std::end(kConsultas), coluna) != std::end(kConsultas);
    // For looked-up columns the text "12" is stored as the number 12 and an empty text as null.
    // Other columns store the value as it comes. The write precedes the reactions below because
    // they read the record.
    m_dm.SetCampo(coluna, codigo && valor.toString().isEmpty() ? QVariant() : codigo ? QVariant(valor.toInt()) : valor);
    if (coluna == QLatin1String("TipoPessoa")) {
        // Any value other than J is taken as a natural person, the same test used across the page.
        HabilitaPessoaFisica(valor.toString() != QLatin1String("J"));
    } else if (coluna == QLatin1String("CodVinculo")) {
        aplicaRegras();
    } else if (coluna == QLatin1String("Congrega")) {
        const QString congrega = valor.toString();
        // Called for all four choices: those without a church list pass false, which clears the
        // stored church.
        aoEscolherOpcaoDaConsulta("CodIgreja", "Congrega", congrega == QLatin1String("I") || congrega == QLatin1String("J"));
    } else if (coluna == QLatin1String("FormaDeComunicacao")) {
        aoEscolherOpcaoDaConsulta("ContFamiliar", "FormaDeComunicacao", RegrasPaginaParticipante::ViaFamiliar(valor.toString()));
    } else if (coluna == QLatin1String("BatismoNoES") || coluna == QLatin1String("UltIgreja")) {
        aplicaDependentes(coluna);
    } else if (coluna == QLatin1String("Pastor")) {
        // The pastor's own row comes and goes with the flag.
        if (valor.toString() == QLatin1String("S"))
            m_dm.IniciaPastor();
        else
            m_dm.CancelaPastor();
    } else if (RegrasPaginaParticipante::ColunasDeSituacao().contains(coluna)) {
        mantemSituacao(coluna);
    }
}

void TfraParticipante::mantemSituacao(const QString &coluna)
{
    // Built from the record, where escreve has just put the clicked flag, so the rule sees the new
    // state of all the flags together.
    QHash<QString, bool> marcadas;
    for (const QString &c : RegrasPaginaParticipante::ColunasDeSituacao())
        marcadas.insert(c, m_dm.Texto(c) == QLatin1String("S"));
    // The rule receives the map to adjust and the message service to speak to the user; whatever
    // the map holds afterwards is written below.
    RegrasPaginaParticipante::AoClicarSituacao(coluna, marcadas, m_dm.Incluindo(), m_dm.Sessao().Mensagens());
    // Showing the flags raises toggled. Without this guard each changed box would come back
    // through escreve and run the rule again.
    m_carregando = true;
    for (auto it = marcadas.cbegin(); it != marcadas.cend(); ++it) {
        m_dm.SetCampo(it.key(), it.value() ? QStringLiteral("S") : QStringLiteral("N"));
        for (QWidget *w : Campos(it.key()))
            mostra(w, it.key());
    }
    // Clearing it outright is correct here, as escreve, the caller, goes no further when the flag
    // is already set.
    m_carregando = false;
}

void TfraParticipante::propoeNomeEmail()
{
    // The proposal is made for a new record alone, so renaming a registered person leaves the
    // e-mail name as it is.
    if (!m_dm.Incluindo())
        return;
    const QString atual = m_dm.Texto(QStringLiteral("NomeEmail"));
    // The present value is passed in as well, so the rule can return it unchanged and nothing is
    // written.
    const QString proposto = RegrasPaginaParticipante::NomeEmailProposto(
        m_dm.Texto(QStringLiteral("Nome")), atual, m_dm.Texto(QStringLiteral("TipoPessoa")) == QLatin1String("F"));
    if (proposto == atual)
        return;
    m_dm.SetCampo(QStringLiteral("NomeEmail"), proposto);
    m_carregando = true;
    for (QWidget *w : Campos(QStringLiteral("NomeEmail")))
        mostra(w, QStringLiteral("NomeEmail"));
    m_carregando = false;
}

void TfraParticipante::formataDocumento()
{
    if (!m_dm.EmEdicao())
        return;
    const QString atual = m_dm.Texto(QStringLiteral("CPF"));
    // An organisation keeps its CNPJ in the CPF column, so the kind of person picks the format.
    // Kinds other than J use the CPF format.
    const QString formatado = m_dm.Texto(QStringLiteral("TipoPessoa")) == QLatin1String("J")
                                  ? U_OV_VarConversion::FormataCNPJ(atual)
                                  : U_OV_VarConversion::FormataCPF(atual);
    // Without this test, merely leaving the box would write to the record.
    if (formatado == atual)
        return;
    m_dm.SetCampo(QStringLiteral("CPF"), formatado);
    // No m_carregando is needed: this is a line edit, and setText does not raise the signal that
    // writes.
    for (QWidget *w : Campos(QStringLiteral("CPF")))
        mostra(w, QStringLiteral("CPF"));
}

QVariant TfraParticipante::campoMostrado(const QString &coluna) const
{
    const JetDataset &ds = m_dm.cdsParticipantes();
    // Gives null when the dataset is closed, lacks the column or has no record. An empty dataset
    // is still read while editing, as during the first insert.
    const bool semValor = !ds.Active() || ds.fieldIndex(coluna) < 0 || (ds.IsEmpty() && !m_dm.EmEdicao());
    return semValor ? QVariant() : m_dm.Campo(coluna);
}

QString TfraParticipante::valorMostrado(const QString &coluna) const
{
    // A null field becomes an empty text, so tests such as "not J" also hold when there is no
    // record.
    return campoMostrado(coluna).toString();
}

// Shows one column in whatever box it has. For memos and check boxes the caller must hold
// m_carregando, or the change made here would be written back as an edit; line edits and combo
// boxes do not need it.
void TfraParticipante::mostra(QWidget *w, const QString &coluna)
{
    const QVariant v = campoMostrado(coluna);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const QDate d = StoredDate::dateOf(v);
        // Date boxes are told by the placeholder set in criaCampo. A null or invalid date shows as
        // an empty box.
        const bool data = e->placeholderText() == QLatin1String("dd/mm/aaaa");
        e->setText(data ? (d.isValid() ? d.toString(kFormatoData) : QString()) : v.toString());
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(v.toString());
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        // Anything but S, null included, leaves the box unchecked.
        c->setChecked(v.toString() == QLatin1String("S"));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // A value that is not in the list gives -1, which shows no choice but does not change the
        // record.
        c->setCurrentIndex(c->findData(v.toString()));
    }
}

// Shows the current record in the whole page. Call it after something other than the boxes has
// changed the record, as the address methods below do.
void TfraParticipante::Carrega()
{
    m_carregando = true;
    // Lists come before values, because a combo box can select only what it already lists.
    preencheEscolhas();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        mostra(it.value(), it.key());
    const JetDataset &nota = m_dm.cdsAnotacoes();
    auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("dbmAnotacoes"));
    // The note comes from its own dataset, which may be closed or empty for this person; the box
    // is then cleared.
    memo->setPlainText(nota.Active() && !nota.IsEmpty() ? nota.FieldValue(QStringLiteral("Anotacoes")).toString() : QString());
    m_carregando = false;
    // The guard is already off here; the methods called from this point set it themselves where
    // they fill boxes.
    HabilitaPessoaFisica(valorMostrado(QStringLiteral("TipoPessoa")) != QLatin1String("J"));
    // An empty column name adjusts what can be edited and writes nothing to the record.
    aplicaDependentes(QString());
}

// Switches the page between a natural person and an organisation. Called from Carrega for the
// record shown and from escreve when the user changes the kind.
void TfraParticipante::HabilitaPessoaFisica(bool fisica)
{
    // The identification number and the contributor code live on the identification tab of the kind; the
    // CNPJ of an organisation, which has no documents tab, there too, while a person's CPF heads the documents.
    const struct
    {
        const char *coluna, *abaFisica;
    } movidos[] = {{"NumID", "tsIdentificacao"}, {"CodContribuinte", "tsIdentificacao"}, {"CPF", "tsDocumentacao"}};
    for (const auto &m : movidos) {
        QWidget *destino = m_pcDadosPessoais->findChild<QWidget *>(QString::fromLatin1(fisica ? m.abaFisica : "tsIdentPJ"));
        QWidget *w = Campos(QString::fromLatin1(m.coluna)).first();
        // Repeated calls for the same kind leave the boxes where they are.
        if (w->parentWidget() == destino)
            continue;
        auto *form = static_cast<QFormLayout *>(destino->layout());
        // Inserting the row also moves the box and its label to the other tab. On the first switch
        // to an organisation the three boxes follow its two dates, in the order of the table; back
        // on a person, the CPF returns to row 0.
        form->insertRow(qstrcmp(m.coluna, "CPF") == 0 && fisica ? 0 : form->rowCount(), m_rotulos.value(w), w);
    }
    m_rotuloDocumento->setText(RegrasPaginaParticipante::RotuloDocumento(fisica));
    m_foto->setVisible(fisica);
    // The bonds offered differ by kind, so the lists are filled before the rules are applied to
    // the new situation.
    preencheEscolhas();
    aplicaRegras();
}

void TfraParticipante::aplicaRegras()
{
    // Collects what the visibility rules depend on. Values are read as shown, so the rules also
    // work with no record present.
    RegrasPaginaParticipante::Situacao s;
    s.fisica = valorMostrado(QStringLiteral("TipoPessoa")) != QLatin1String("J");
    s.codVinculo = valorMostrado(QStringLiteral("CodVinculo"));
    s.congrega = valorMostrado(QStringLiteral("Congrega"));
    s.formaDeComunicacao = valorMostrado(QStringLiteral("FormaDeComunicacao"));
    s.navegando = !m_dm.EmEdicao();
    s.batismoNoES = m_settings.BatismoNoES();
    s.ajusteSom = m_ajusteSom;
    const QSet<QString> visiveis = RegrasPaginaParticipante::CamposVisiveis(s);
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        // Columns outside this set keep their visibility; they appear and disappear with their
        // tab.
        if (!RegrasPaginaParticipante::CamposDePessoaFisica().contains(it.key()) && it.key() != QLatin1String("DataNasc"))
            continue;
        // The birth date of a person and the foundation date of an organisation are one column on two tabs.
        const bool naAbaDaPessoa = it.value()->parentWidget()->objectName() == QLatin1String("tsIdentificacao");
        // For a person the box on tsIdentificacao compares true == true and is shown, while the
        // one on tsIdentPJ compares false == true and is hidden. For an organisation the results
        // swap.
        const bool visivel = visiveis.contains(it.key()) && (it.key() != QLatin1String("DataNasc") || naAbaDaPessoa == s.fisica);
        it.value()->setVisible(visivel);
        m_rotulos.value(it.value())->setVisible(visivel);
    }
    // isHidden tells whether the box itself was hidden. isVisible would also be false when another
    // tab is in front, and the button would then vanish wrongly.
    m_btnGrausDeInstrucao->setVisible(!consulta("CodNivelInstrucao")->isHidden());
    // A tab whose name is not in this set is hidden, so a new tab must also be known to the rules.
    const QSet<QString> abas = RegrasPaginaParticipante::AbasVisiveis(s, m_permissoes);
    for (QTabWidget *pc : {m_pcParticipante, m_pcDadosPessoais})
        for (int i = 0; i < pc->count(); ++i)
            pc->setTabVisible(i, abas.contains(pc->widget(i)->objectName()));
    // The position is looked up and not assumed, and the tab is found by its name.
    const int contribuicoes = m_pcParticipante->indexOf(m_pcParticipante->findChild<QWidget *>(QStringLiteral("tsContribuicoes")));
    m_pcParticipante->setTabText(contribuicoes, RegrasPaginaParticipante::RotuloContribuicoes(s.codVinculo));
}

void TfraParticipante::atualizaEstado()
{
    const bool editando = m_dm.EmEdicao();
    // An insert or change offers what was registered up to then, read only as it is typed.
    if (editando && !m_editava)
        for (CompletaAoDigitar *oferta : std::as_const(m_ofertas))
            oferta->Esquece();
    // Remembers the state so that the offers are forgotten once, on entering an edit, and not at
    // each call during it.
    m_editava = editando;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        QWidget *w = it.value();
        // Text boxes become read-only so their text can still be selected and copied. The other
        // boxes have no such mode and are disabled.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(!editando);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setReadOnly(!editando);
        else
            w->setEnabled(editando);
    }
    // When numbers are generated automatically, the box stays locked during an edit as well. This
    // must follow the general loop, which would unlock it again.
    const bool automatico = m_settings.JaGerouNumId();
    for (QWidget *w : Campos(QStringLiteral("NumID")))
        static_cast<QLineEdit *>(w)->setReadOnly(!editando || automatico);
    for (QWidget *w : Campos(QStringLiteral("CodContribuinte")))
        static_cast<QLineEdit *>(w)->setReadOnly(!editando || m_settings.JaGerouCodContrib());
    // Testimony and prayer needs are written only with their permissions.
    const std::pair<const char *, const char *> restritos[] = {
        {"Testemunho", "Pessoas - Cadastrar testemunho"}, {"NecOracao", "Pessoas - Cadastrar necessidades de oração"}};
    // Narrows what the loop above allowed: these memos open when the record is being edited and
    // the user holds the permission.
    for (const auto &[coluna, permissao] : restritos)
        for (QWidget *w : Campos(QString::fromLatin1(coluna)))
            static_cast<QPlainTextEdit *>(w)->setReadOnly(!editando || !m_permissoes.PossuiPermissao(QString::fromUtf8(permissao)));
    m_btnCopiaEndereco->setEnabled(editando);
    m_btnIncluiData->setEnabled(editando && m_permissoes.PossuiPermissao(QStringLiteral("Pessoas - Cadastrar anotações")));
    // After the general loop for the same reason: the baptism year and the "Era membro?" box have
    // conditions of their own.
    aplicaDependentes(QString());
    if (auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("dbmAnotacoes")))
        memo->setReadOnly(!editando || !m_permissoes.PossuiPermissao(QStringLiteral("Pessoas - Cadastrar anotações")));
    // Last, because the rules also depend on whether the page is browsing or editing.
    aplicaRegras();
}

void TfraParticipante::MostraAjusteSom(bool visivel)
{
    // Leaving a performer, a page left on the sound tab goes back to its first tab.
    if (!visivel && m_pcParticipante->currentWidget()->objectName() == QLatin1String("tsAjusteSom"))
        m_pcParticipante->setCurrentIndex(0);
    m_ajusteSom = visivel;
    aplicaRegras();
}

// Answers for the tab's own entry: an inner tab may count as visible although the outer tab
// holding it is hidden or not in front. An unknown name gives false.
bool TfraParticipante::AbaVisivel(const QString &aba) const
{
    for (QTabWidget *pc : {m_pcParticipante, m_pcDadosPessoais})
        for (int i = 0; i < pc->count(); ++i)
            if (pc->widget(i)->objectName() == aba)
                return pc->isTabVisible(i);
    return false;
}

void TfraParticipante::MostraFoco(const SalvaParticipante::Foco &foco)
{
    // Outer tabs come first, then the inner ones. findChild searches all depths, so the outer set
    // also finds inner pages; indexOf keeps those out, because setCurrentWidget needs a page of
    // that very set.
    for (QTabWidget *pc : {m_pcParticipante, m_pcDadosPessoais})
        for (const QString &aba : {foco.aba, foco.subAba})
            if (QWidget *w = pc->findChild<QWidget *>(aba); w && pc->indexOf(w) >= 0)
                pc->setCurrentWidget(w);
    // A column may have two boxes, as DataNasc does, and the one visible within the page gets the
    // focus. The tabs are switched before this because a box on a tab at the back does not count
    // as visible.
    for (QWidget *w : Campos(foco.campo))
        if (w->isVisibleTo(this)) {
            w->setFocus();
            return;
        }
}

void TfraParticipante::FocaNome(bool trazAsPrimeirasAbas)
{
    // When the caller does not insist, a user who is on another tab stays there and the focus is
    // not moved.
    const bool nasPrimeiras = m_pcParticipante->currentIndex() == 0 && m_pcDadosPessoais->currentIndex() == 0;
    if (!trazAsPrimeirasAbas && !nasPrimeiras)
        return;
    m_pcParticipante->setCurrentIndex(0);
    m_pcDadosPessoais->setCurrentIndex(0);
    // The focus waits until pending events are handled, so that whatever is happening now does not
    // take it back. Having the page as context drops the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        QWidget *nome = Campos(QStringLiteral("Nome")).value(0);
        if (nome && nome->isVisible())
            nome->setFocus(Qt::OtherFocusReason);
    });
}

// Keeps two boxes in line with the fields they depend on. mudou names the column the user has just
// changed; fields are emptied or reset for that column alone, so showing a record does not alter
// it.
void TfraParticipante::aplicaDependentes(const QString &mudou)
{
    const bool editando = m_dm.EmEdicao();
    // The year of the baptism in the Holy Spirit is typed only with its flag; unchecking empties it.
    const bool batizado = valorMostrado(QStringLiteral("BatismoNoES")) == QLatin1String("S");
    // A year that is already null is not written again.
    if (mudou == QLatin1String("BatismoNoES") && !batizado && !campoMostrado(QStringLiteral("AnoBatismoNoES")).isNull())
        mudaCampo(QStringLiteral("AnoBatismoNoES"), QVariant());
    auto *ano = static_cast<QLineEdit *>(Campos(QStringLiteral("AnoBatismoNoES")).first());
    // The year needs both an edit in progress and the flag, which is stricter than the general
    // rule in atualizaEstado.
    ano->setReadOnly(!editando || !batizado);
    if (mudou == QLatin1String("BatismoNoES") && batizado)
        ano->setFocus();
    // "Era membro?" of the last church only when there is one.
    const bool ultimaIgreja = !valorMostrado(QStringLiteral("UltIgreja")).trimmed().isEmpty();
    // A name made of blanks counts as no church. The flag goes to N unless it is N already, so a
    // null flag is also set.
    if (mudou == QLatin1String("UltIgreja") && !ultimaIgreja
        && valorMostrado(QStringLiteral("EraMembroUltIgreja")) != QLatin1String("N"))
        mudaCampo(QStringLiteral("EraMembroUltIgreja"), QStringLiteral("N"));
    Campos(QStringLiteral("EraMembroUltIgreja")).first()->setEnabled(editando && ultimaIgreja);
}

// Writes and shows a value without passing through escreve, so the reactions tied to the column do
// not run. Meant for changes that follow from another field.
void TfraParticipante::mudaCampo(const QString &coluna, const QVariant &valor)
{
    m_dm.SetCampo(coluna, valor);
    // The earlier value is put back afterwards, so this may be called during a loading without
    // ending it.
    const bool carregando = std::exchange(m_carregando, true);
    for (QWidget *w : Campos(coluna))
        mostra(w, coluna);
    m_carregando = carregando;
}

void TfraParticipante::IncluiDataAtual()
{
    auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("dbmAnotacoes"));
    // Read-only stands for both conditions set in atualizaEstado, the edit in progress and the
    // permission.
    if (memo->isReadOnly())
        return;
    // The date goes in at the user's cursor and comes from the session's clock. The insertion
    // raises textChanged, which stores the note.
    memo->textCursor().insertText(m_dm.Sessao().DataHoraSistema().date().toString(kFormatoData));
    // textCursor() returns a copy, so moving it to the end to add the blank lines does not itself
    // move the cursor the user sees.
    QTextCursor fim = memo->textCursor();
    fim.movePosition(QTextCursor::End);
    fim.insertText(QStringLiteral("\n\n"));
    memo->setFocus();
}

void TfraParticipante::criaOfertasAoDigitar()
{
    // What is offered as it is typed, read for the beginning typed alone (a church's people may be many
    // thousands): everybody's names for the person, the men's for the father, the women's for the mother
    // (whose names let the save offer the kinship link); and the values already typed in the address, origin,
    // documents and preference boxes.
    const std::pair<const char *, const char *> nomes[] = {{"Nome", ""}, {"NomeDoPai", "M"}, {"NomeDaMae", "F"}};
    // The sex is captured by value because the reader is called later, when the user types, long
    // after this loop has ended.
    for (const auto &[coluna, sexo] : nomes)
        ofereceAoDigitar(QString::fromLatin1(coluna), [this, s = QString::fromLatin1(sexo)](const QString &inicio) {
            return m_dm.NomesCadastrados(inicio, s);
        });
    // The data module may name columns that have no box on this page; without the test, first()
    // would be called on an empty list.
    for (const QString &coluna : TdmParticipantes::ColunasComValoresCadastrados())
        if (m_campos.contains(coluna))
            ofereceAoDigitar(coluna, [this, coluna](const QString &inicio) {
                return m_dm.ValoresCadastrados(coluna, inicio);
            });
}

void TfraParticipante::ofereceAoDigitar(const QString &coluna, CompletaAoDigitar::Leitor le)
{
    // Kept in a list so that atualizaEstado can make the offers forget what they read. The column
    // must have a line edit.
    m_ofertas << new CompletaAoDigitar(static_cast<QLineEdit *>(Campos(coluna).first()), std::move(le));
}

void TfraParticipante::foca(const char *coluna)
{
    Campos(QString::fromLatin1(coluna)).first()->setFocus();
}

void TfraParticipante::aoSairDoCEPTrab()
{
    // Without a chooser supplied from outside there is nothing to offer, so the CEP is left as
    // typed.
    if (!m_dm.EmEdicao() || !m_escolheEndereco)
        return;
    const QString cep = m_dm.Texto(QStringLiteral("CEPTrab"));
    // The count is passed as a function, so the rule decides whether the database needs to be
    // asked at all. The last argument, true, selects the work address.
    if (!RegrasPaginaParticipante::AoSairDoCEPTrab(cep, m_dm.Texto(QStringLiteral("EnderecoTrab")), [this, &cep] {
            return EscolheLogradouro::ContaCEP(m_dm.Sessao().Conexao(), cep, true);
        }))
        return;
    m_escolheEndereco(true, cep);
    // The chooser works on the record and not on the boxes, so the page is loaded again before the
    // focus goes to the number.
    Carrega();
    foca("NumeroTrab");
}

void TfraParticipante::criaBotoesDoEndereco()
{
    QWidget *aba = m_pcDadosPessoais->findChild<QWidget *>(QStringLiteral("tsEndereco"));
    auto *botoes = new QHBoxLayout;
    m_btnCopiaEndereco = new QPushButton(QStringLiteral("Copiar de..."), aba);
    m_btnCopiaEndereco->setObjectName(QStringLiteral("btnCopiaEndereco"));
    auto *etiqueta = new QPushButton(QStringLiteral("Etiqueta para mala direta"), aba);
    etiqueta->setObjectName(QStringLiteral("btnPreencheEtiqueta"));
    etiqueta->setToolTip(QStringLiteral("Monta a etiqueta com base no nome, endereço e CEP"));
    botoes->addWidget(m_btnCopiaEndereco);
    botoes->addWidget(etiqueta);
    botoes->addStretch(1);
    // Added as a single layout, the buttons take the whole width of the form, under both labels
    // and boxes.
    static_cast<QFormLayout *>(aba->layout())->addRow(botoes);
    // The copying is done by a function given from outside. The page is loaded afterwards because
    // its boxes do not follow the record by themselves.
    connect(m_btnCopiaEndereco, &QPushButton::clicked, this, [this] {
        if (!m_dm.EmEdicao() || !m_copiaEndereco)
            return;
        m_copiaEndereco();
        Carrega();
    });
    connect(etiqueta, &QPushButton::clicked, this, [this] { PreencheEtiqueta(); });
}

void TfraParticipante::PreencheEtiqueta()
{
    // This button stays enabled while browsing, unlike the copy button, so the user gets an
    // explanation in place of a dead button.
    if (!m_dm.EmEdicao()) {
        m_dm.Sessao().Mensagens().ShowMessage(
            QStringLiteral("Você precisa estar incluindo ou alterando o registro para utilizar esta funcionalidade!"));
        return;
    }
    // Built from the record, which already holds what was typed, because the boxes write as the
    // user edits. A label already there is replaced.
    m_dm.SetCampo(QStringLiteral("Etiqueta"), SalvaParticipante::MontaEtiqueta(m_dm));
    // The label box is a memo, whose textChanged would otherwise store the same text again.
    const bool carregando = std::exchange(m_carregando, true);
    for (QWidget *w : Campos(QStringLiteral("Etiqueta")))
        mostra(w, QStringLiteral("Etiqueta"));
    m_carregando = carregando;
}

void TfraParticipante::aoDigitarCEP(const QString &cep)
{
    if (!m_dm.EmEdicao())
        return;
    using Acao = RegrasPaginaParticipante::AcaoCEP;
    // Runs at each keystroke. The rule gets the typed CEP, the present street and a function that
    // counts matching addresses, and answers with the step to take.
    const Acao acao = RegrasPaginaParticipante::AoDigitarCEP(cep, m_dm.Texto(QStringLiteral("EnderecoCompleto")), [this, &cep] {
        return EscolheLogradouro::ContaCEP(m_dm.Sessao().Conexao(), cep, false);
    });
    // The first two answers merely move the focus. Choosing an address also needs the chooser to
    // be set; without it, or with any other answer, the user goes on typing undisturbed.
    if (acao == Acao::FocaBairro)
        foca("Bairro");
    else if (acao == Acao::FocaLogradouro)
        foca("EnderecoCompleto");
    else if (acao == Acao::EscolheEndereco && m_escolheEndereco) {
        // false selects the home address here, where aoSairDoCEPTrab passes true for the work one.
        // The page is loaded before the focus moves, so the number box already shows the record's
        // value.
        m_escolheEndereco(false, cep);
        Carrega();
        foca("Numero");
    }
}
