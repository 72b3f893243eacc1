#pragma once

#include "core/db/JetDataset.h"
#include "people/LegendaParticipante.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class TMainSettings;
class TSessao;

// The people data module: the record of the person page (with the pastor's
// row and the logged user's pastoral note), what happens when a person is
// inserted, changed, saved, cancelled or deleted, and the services other
// parts of the system call about people. It knows no window: the page binds
// its boxes to the record, and what the tree node shows after a save is
// handed back to the caller.
class TdmParticipantes : public QObject
{
    Q_OBJECT

public:
    // What the saved person's node shows from now on.
    struct NoGravado
    {
        int codigo = 0;
        QString nome, email, legenda, enderecoCompleto, tel, obs, sexo, tipoPessoa;
        int icone = 0;
    };

    // Offers a kinship link between a registered parent and the saved person:
    // (parent's code, person's code, "pai" or "mãe", person's name, the parent's name as typed).
    using OfertaParentesco = std::function<void(int origem, int destino, const QString &parentesco,
                                                const QString &nomeDestino, const QString &nomeOrigem)>;

    TdmParticipantes(TSessao &sessao, const TMainSettings &settings, QObject *parent = nullptr);

    // While another part imports people by itself, the record's handlers do nothing.
    static bool ImportacaoEmAndamento();
    static void SetImportacaoEmAndamento(bool emAndamento);

    TSessao &Sessao() const { return m_sessao; }
    JetDataset &cdsParticipantes() { return m_participantes; }
    JetDataset &cdsPastores() { return m_pastores; }
    JetDataset &cdsAnotacoes() { return m_anotacoes; }

    // Loads the person of the code with the pastor's row and the logged user's note.
    void AbreParticipante(int codigo);

    // A new person with the defaults of a new record.
    void Novo();
    // Begins the change of the loaded person and of the logged user's note.
    void Altera();
    bool EmEdicao() const;
    bool Incluindo() const { return m_participantes.state() == JetDataset::State::Insert; }
    QVariant Campo(const QString &nome) const { return m_participantes.FieldValue(nome); }
    QString Texto(const QString &nome) const { return Campo(nome).toString(); }
    // Changes a field of the record being edited; the record counts as changed.
    void SetCampo(const QString &nome, const QVariant &valor);
    bool Modificado() const { return m_modificado || Incluindo(); }
    void SetNota(const QString &texto);
    // The pastor's row: begun when the pastor flag is checked, dropped when unchecked.
    void IniciaPastor();
    void CancelaPastor();

    // Saves the record: a new person takes its code from the counter (kept
    // for the next try when this one fails, never taken twice), then the
    // record and the note are written in one transaction, stamped with the
    // file server's time. A failure is told to the user and leaves the record
    // in edit as it was; the result is then empty.
    std::optional<NoGravado> Grava(const LegendaParticipante::Contexto &contexto);
    void Cancela();
    // Changes only the bond of the person shown (after a movement).
    std::optional<NoGravado> MudaVinculo(const QString &codigoVinculo, const LegendaParticipante::Contexto &contexto);
    // Deletes the loaded person when the refusal checks let it, with the rows
    // that only make sense with the person, in one transaction. False when
    // refused, declined or failed (the user has been told why).
    bool Exclui(const QString &legenda);

    // Services of other parts.
    QString RetornaVinculo(const QString &codigo, const QString &atual = QString()) const;
    bool RetornaHintPessoa(int codigo, QString &hint);
    QDate DataNascPartic(int codigo);
    QDate DataFalecPartic(int codigo);
    // The next identification number: the largest stored number by value
    // plus one, padded to the configured width; stored values that are not
    // whole numbers are skipped.
    QString ProximoNumId();
    // Adds a history item unless an identical one exists (the same day counts as the same date).
    void IncluiItemNoHistorico(int codParticipante, int codTipoHistorico, const QDate &data,
                               const QString &detalhamento, const QString &complemento2,
                               const QString &complemento);
    // An organisation of bond "R" or a member of a team whose name begins with "Fornecedor".
    bool ParticipanteEhFornecedor(int codigo);
    // The organisations a person may congregate in, by name, as (code, name):
    // congregations and missions for "I", churches for "J", none otherwise.
    QList<std::pair<int, QString>> IgrejasParaCongregar(const QString &congrega) const;
    // The physical persons who may receive the family's mail for the loaded person, by name, never the person.
    QList<std::pair<int, QString>> ContatosFamiliares() const;
    // The family contact the record names, alone: what the page shows until
    // the user opens the list of every person.
    QList<std::pair<int, QString>> ContatoFamiliarEscolhido() const;
    // The names already registered that begin with `inicio` (without regard to case, accents kept), by name,
    // each once: of everybody, or of the men ("M") or women ("F").
    QStringList NomesCadastrados(const QString &inicio, const QString &sexo = QString()) const;
    // The values already typed in a box of the page that begin with `inicio` (as the names), each once, in
    // Portuguese order (streets, districts, cities and regions of home and work addresses together), and the
    // boxes that have such a list.
    static QStringList ColunasComValoresCadastrados();
    QStringList ValoresCadastrados(const QString &coluna, const QString &inicio) const;
    // The small catalogue a column's code names (marital states, schooling levels, forms of address), by name.
    QList<std::pair<int, QString>> ItensDoCatalogo(const QString &coluna) const;
    // Every registered person and organisation by name, the loaded one left out: the origins of an address copy.
    QList<std::pair<int, QString>> OutrasPessoas() const;
    // The home address columns a copy takes, and another person's values of them.
    static const QStringList &ColunasDoEndereco();
    QVariantList EnderecoDe(int codigo) const;
    // Copies another person's home address into the record being edited; nothing is saved until the person is.
    void CopiaEndereco(int codigo);
    int UltimoCodigoDeParticipanteIncluido() const { return m_ultimoCodigo; }
    void SetUltimoCodigoDeParticipanteIncluido(int codigo) { m_ultimoCodigo = codigo; }
    void SetOfertaParentesco(OfertaParentesco oferta) { m_ofertaParentesco = std::move(oferta); }

signals:
    // The text of the main window's status bar.
    void statusTexto(const QString &texto);

private:
    void defaultsDeInclusao();
    void carimba();
    void limpaMascaraDoTelefone();
    void gravaNaTransacao();
    void restauraEdicao(JetDataset::State estado, const QVector<QVariant> &valores);
    NoGravado noGravado(const LegendaParticipante::Contexto &contexto) const;
    void lembraDesligamento();
    void ofereceParentesco(const QString &coluna, const QString &sexo, const QString &parentesco);
    void excluiDependentes(int codigo, bool inclusoesConfirmadas);
    QVector<QVariant> valoresDoRegistro() const;
    QDate hoje() const;
    QDate dataDe(const QString &coluna, int codigo);
    QList<std::pair<int, QString>> codigosENomes(const QString &sql) const;

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    JetDataset m_participantes;
    JetDataset m_pastores;
    JetDataset m_anotacoes;
    bool m_modificado = false;
    bool m_notaModificada = false;
    qint64 m_codigoReservado = 0;  // the counter's code of the new person not yet saved
    int m_ultimoCodigo = 0;
    QString m_vinculoNoInicio;     // the bond when the change or insert began
    OfertaParentesco m_ofertaParentesco;
};
