/*
 * Binds the boxes of the tab to the team record in both directions. Mostra reads the record into
 * the boxes and ends in habilita, which opens them for editing only while the dataset is being
 * edited. User actions write fields through m_dm.SetCampo, and choosing a kind of place or a
 * residence calls Mostra again, because those choices change other fields too. The dataset's
 * stateChanged signal also leads to Mostra. m_carregando marks the time when the boxes are being
 * filled, so that the handlers of the place and origin choices write nothing then.
 */
#include "teams/TfraLocalCelula.h"

#include "core/db/JetConnection.h"
#include "core/frames/CaixaDePessoa.h"
#include "core/mainsettings/TMainSettings.h"
#include "teams/AcaoSegura.h"
#include "teams/CaixaDeDataEquipe.h"
#include "teams/dtmEquipes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Each pair is the code kept in TipoLocal and its caption. The index doubles as button id and grid
// row, and the loops over it run to 4, so a new kind needs those bounds changed as well.
const char *const kTipos[][2] = {{"I", "Na igreja"}, {"P", "Residência de"}, {"E", "No endereço abaixo"}, {"V", "Variável"}};

// Index 0 is a blank entry meaning no choice, so two items fill indexes 1 and 2. The handlers rely
// on this when they test currentIndex() > 0 and write null otherwise.
void preenche(QComboBox *caixa, const QVector<QPair<int, QString>> &itens)
{
    caixa->clear();
    caixa->addItem(QString());
    for (const auto &[codigo, nome] : itens)
        caixa->addItem(nome, codigo);
}

} // namespace

TfraLocalCelula::TfraLocalCelula(TdmEquipes &dm, JetConnection &db, MessageService &messages,
                                 const TMainSettings &settings, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_messages(messages), m_local(db)
{
    setObjectName(QStringLiteral("fraLocalCelula"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_dadosDaCelula = new QWidget(this);
    auto *form = new QFormLayout(m_dadosDaCelula);
    form->setContentsMargins(0, 0, 0, 0);
    m_origem = new QComboBox(m_dadosDaCelula);
    m_origem->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_origem->setMinimumContentsLength(12);
    m_origem->setObjectName(QStringLiteral("dblcCelulaPai"));
    form->addRow(settings.NomeCelulaSingular() + QStringLiteral(" que ") + settings.ArtigoDefCelula()
                     + QStringLiteral(" originou"),
                 m_origem);
    for (const auto &[nome, campo, legenda] : {std::tuple{"dtCriacaoCelula", "DataInic", "Data de criação"},
                                               std::tuple{"dtExtincaoCelula", "DataFin", "Data de extinção"}}) {
        m_datas.append(new CaixaDeDataEquipe(dm, QLatin1String(nome), QLatin1String(campo), m_dadosDaCelula));
        form->addRow(QString::fromUtf8(legenda), m_datas.constLast());
    }
    layout->addWidget(m_dadosDaCelula);

    auto *grupo = new QGroupBox(QStringLiteral(" Local de reunião "), this);
    m_grupo = grupo;
    grupo->setObjectName(QStringLiteral("dbrdgrpLocalCelula"));
    auto *g = new QGridLayout(grupo);
    m_tipo = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(kTipos[i][1]), grupo);
        r->setObjectName(QStringLiteral("rbLocal") + QLatin1String(kTipos[i][0]));
        m_tipo->addButton(r, i);
        g->addWidget(r, i, 0);
    }
    m_igreja = new QComboBox(grupo);
    m_igreja->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_igreja->setMinimumContentsLength(12);
    m_igreja->setObjectName(QStringLiteral("dblcCelulaLocalIgreja"));
    g->addWidget(m_igreja, 0, 1);
    // Takes two functions: one turns the people from m_local into list items, the other finds a
    // single name by its code.
    m_residencia = new CaixaDePessoa(
        [this] {
            QVector<ItemDeLista> pessoas;
            for (const auto &[codigo, nome] : m_local.Pessoas())
                pessoas.append({codigo, nome});
            return pessoas;
        },
        [this](int codigo) { return m_local.NomeDaPessoa(codigo); }, grupo);
    m_residencia->setObjectName(QStringLiteral("dblcCelulaPessoaResid"));
    g->addWidget(m_residencia, 1, 1);
    g->setColumnStretch(1, 1);
    layout->addWidget(grupo);

    auto *endereco = new QFormLayout;
    const char *const campos[][2] = {{"Logradouro", "EnderecoCelula"}, {"Nº", "NumeroCelula"},
                                     {"Complemento", "ComplementoCelula"}, {"Bairro", "BairroCelula"},
                                     {"Cidade", "CidadeCelula"}, {"UF", "UFCelula"}, {"País", "PaisCelula"},
                                     {"CEP", "CEPCelula"}, {"Ponto de referência", "ReferenciaEnd"}};
    for (const auto &c : campos)
        endereco->addRow(QString::fromUtf8(c[0]), texto(QLatin1String(c[1])));
    layout->addLayout(endereco);

    // idClicked comes from a click and not from setChecked, so Mostra can mark the buttons without
    // writing to the record. Id 1 leads back to the code "P".
    connect(m_tipo, &QButtonGroup::idClicked, this,
            [this](int id) { tipoEscolhido(QLatin1String(kTipos[id][0])); });
    connect(m_residencia, &QComboBox::activated, this, [this] { residenciaEscolhida(); });
    // Writes the code of the chosen place, or null for the blank entry. The signal answers a
    // user's choice, not setCurrentIndex.
    connect(m_igreja, &QComboBox::activated, this, [this] {
        if (!m_carregando && m_dm.EmEdicao())
            m_dm.SetCampo(QStringLiteral("CodLocal"), m_igreja->currentIndex() > 0 ? m_igreja->currentData() : QVariant());
    });
    connect(m_origem, &QComboBox::activated, this, [this] {
        if (!m_carregando && m_dm.EmEdicao())
            m_dm.SetCampo(QStringLiteral("CodCelulaPai"), m_origem->currentIndex() > 0 ? m_origem->currentData() : QVariant());
    });
    // Entering or leaving edit mode changes both what may be typed and, after a cancel, the values
    // to show, so everything is read again.
    connect(&m_dm.cdsEquipes(), &JetDataset::stateChanged, this, [this] { Mostra(); });
}

QLineEdit *TfraLocalCelula::texto(const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("dbedt") + campo);
    // Mostra walks this map to know which field fills each box.
    m_textos.insert(e, campo);
    // textEdited is raised by typing and not by setText, so showing a record does not write it
    // back. An emptied box stores null instead of an empty string.
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) {
        if (m_dm.EmEdicao())
            m_dm.SetCampo(campo, t.isEmpty() ? QVariant() : QVariant(t));
    });
    return e;
}

bool TfraLocalCelula::celula() const
{
    return m_dm.TemRegistro() && m_dm.Texto(QStringLiteral("TipoEquipe")) == QLatin1String("C");
}

// An external team's tab: where its meetings or lessons take place.
bool TfraLocalCelula::localExterno() const
{
    // The cell test comes first, so a cell whose Externa field is "S" is still treated as a cell
    // and the two kinds never overlap.
    return m_dm.TemRegistro() && !celula() && m_dm.Texto(QStringLiteral("Externa")) == QLatin1String("S");
}

// Refills every box from the record, or empties them when the record is neither a cell nor an
// external place.
void TfraLocalCelula::Mostra()
{
    m_carregando = true;
    const bool externo = localExterno();
    const bool registro = celula() || externo;
    m_dadosDaCelula->setVisible(!externo);
    m_grupo->setTitle(externo ? QStringLiteral(" Local das aulas ") : QStringLiteral(" Local de reunião "));
    const auto seleciona = [this, registro](QComboBox *caixa, const char *campo) {
        const QVariant valor = registro ? m_dm.Campo(QLatin1String(campo)) : QVariant();
        // A null field selects the blank entry. So does a code that is not in the list: findData
        // returns -1 and max raises it to 0.
        caixa->setCurrentIndex(valor.isNull() ? 0 : std::max(0, caixa->findData(valor.toInt())));
    };
    // The lists are filled before the selections below, because findData can only find a code
    // among items already loaded.
    AcaoSegura::Roda(m_messages, [&] {
        const int codigo = registro ? m_dm.Campo(QStringLiteral("Codigo")).toInt() : 0;
        preenche(m_origem, registro ? m_local.OutrasCelulas(codigo) : QVector<QPair<int, QString>>());
        m_residencia->Esquece();
        m_residencia->SetCodigo(registro ? m_dm.Campo(QStringLiteral("CodParticRes")) : QVariant());
        preenche(m_igreja, registro ? m_local.LocaisDaIgreja() : QVector<QPair<int, QString>>());
    });
    seleciona(m_origem, "CodCelulaPai");
    seleciona(m_igreja, "CodLocal");
    for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it)
        it.key()->setText(registro ? m_dm.Texto(it.value()) : QString());
    // An external place has no cell dates, so these boxes are told to show nothing from its
    // record.
    for (CaixaDeDataEquipe *caixa : std::as_const(m_datas))
        caixa->Mostra(registro && !externo);
    const QString tipo = registro ? m_dm.Texto(QStringLiteral("TipoLocal")) : QString();
    // An exclusive group refuses to uncheck its checked button. Lifting that for the loop lets a
    // record with an empty or unknown TipoLocal show no button marked.
    m_tipo->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        m_tipo->button(i)->setChecked(tipo == QLatin1String(kTipos[i][0]));
    m_tipo->setExclusive(true);
    m_carregando = false;
    habilita();
}

void TfraLocalCelula::habilita()
{
    // Without a cell or an external place nothing is editable, even if the dataset is in edit
    // mode.
    const bool registro = celula() || localExterno(), editavel = registro && m_dm.EmEdicao();
    const LocalDaCelula::Caixas caixas =
        LocalDaCelula::CaixasDoTipo(registro ? m_dm.Texto(QStringLiteral("TipoLocal")) : QString());
    for (QLineEdit *e : m_textos.keys())
        e->setReadOnly(!editavel);
    for (CaixaDeDataEquipe *caixa : std::as_const(m_datas))
        caixa->setReadOnly(!editavel);
    for (QAbstractButton *b : m_tipo->buttons())
        b->setEnabled(editavel);
    m_origem->setEnabled(editavel);
    // Besides edit mode, the kind of place decides which of the two place boxes opens.
    m_igreja->setEnabled(editavel && caixas.igreja);
    m_residencia->setEnabled(editavel && caixas.residencia);
}

void TfraLocalCelula::aplica(const QVariantMap &campos)
{
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        m_dm.SetCampo(it.key(), it.value());
}

// A new kind of place empties the address and both place boxes (the codes
// they held go with them, so the record never keeps a place it does not show).
void TfraLocalCelula::tipoEscolhido(const QString &tipo)
{
    // The click has already moved the mark to another button, so Mostra puts back the one the
    // record holds.
    if (m_carregando || !m_dm.EmEdicao()) {
        Mostra();
        return;
    }
    // Starts from the cleared address and adds the new kind and the two null codes; insert
    // replaces a key already in the map, so each field is written once.
    QVariantMap campos = LocalDaCelula::EnderecoLimpo();
    campos.insert(QStringLiteral("TipoLocal"), tipo);
    campos.insert(QStringLiteral("CodParticRes"), QVariant());
    campos.insert(QStringLiteral("CodLocal"), QVariant());
    aplica(campos);
    Mostra();
}

// The residence chosen while the record is edited gives the cell its address.
void TfraLocalCelula::residenciaEscolhida()
{
    if (m_carregando || !m_dm.EmEdicao())
        return;
    const QVariant pessoa = m_residencia->currentIndex() > 0 ? m_residencia->currentData() : QVariant();
    m_dm.SetCampo(QStringLiteral("CodParticRes"), pessoa);
    // Choosing the blank entry clears only the person's code and leaves the address already in the
    // record.
    if (!pessoa.isNull())
        AcaoSegura::Roda(m_messages, [this, pessoa] { aplica(m_local.EnderecoDaPessoa(pessoa.toInt())); });
    // The address went into the record and not into the boxes, so they are read again here.
    Mostra();
}
