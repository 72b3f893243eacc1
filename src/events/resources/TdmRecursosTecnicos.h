#pragma once

#include "core/db/JetDataset.h"
#include "core/frames/ItemDeLista.h"
#include "events/ModuloDeRegistros.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <initializer_list>
#include <optional>

class TMainSettings;
class TSessao;

// The material-resources data module: the records of the resource-type,
// resource and reservation pages, their defaults, the save checks in the
// order the user meets them, the writes and the delete refusals, and the
// asset numbers. It knows no window: the pages bind their boxes to the
// fields and are told which box a refused save concerns. The reservation
// and loan rules themselves live in ReservasDeRecursos and PeriodosDeUso.
class TdmRecursosTecnicos : public ModuloDeRegistros
{
    Q_OBJECT

public:
    static constexpr int kCodProvisorio = -9999;
    static constexpr int kGrupoEspacoFisico = 8;
    static constexpr int kGrupoImoveis = 26;

    using Item = ItemDeLista;

    // What the dialog of several items of one type gives, as typed.
    struct VariosRecursos
    {
        int codTipo = 0;
        QString nome;
        QString quantidade;
        QDate dataAquisicao;  // invalid: none
        QString formaAquisicao = QStringLiteral("C");
        QString custo;
        QString garantia;
        QString localCompra;
        QVariant codLocal;
        bool foraDeUso = false;
        QString motivoDesuso;
        bool necessitaManutencao = false;
        QString necessidadesManutencao;
        QString obs;
    };

    TdmRecursosTecnicos(TSessao &sessao, const TMainSettings &settings, QObject *parent = nullptr);

    // The acquisition kinds in their order on the pages: code and caption.
    static const QVector<std::pair<QString, QString>> &FormasDeAquisicao();
    // The reasons offered for a resource out of use (any other may be typed).
    static QStringList MotivosDeDesuso();

    // The next asset number ("00001" with width 5 and none yet) and the largest one.
    QString ProximoNumPatrimonio() const;
    // The file server's date and time to the minute, as the system compares them.
    QDateTime Agora() const;
    QString UltimoNumPatrimonio() const;
    // The resource and type of an asset number; empty when none has it.
    std::optional<std::pair<int, int>> LocalizaNumPatrimonio(const QString &numPat) const;
    QString NomeDoGrupoDoTipoDeRecTec(int codTipo) const;
    QVector<Item> Grupos() const;
    // The places where resources are kept: resources of the group "Espaço Físico".
    QVector<Item> Locais() const;
    QVector<Item> Motivos();
    // Events for a reason: "Interno" internal only, "Externo" external only, other "Evento" all.
    QVector<Item> EventosDoMotivo(const QString &motivo) const;
    QString NomeDoMotivo(const QVariant &codMotivo) const;
    QVector<Item> Pessoas() const;
    // The name of one person, without the list.
    QString NomeDaPessoa(int codigo) const;
    // Where resources came from: the places already typed and the people of
    // every team whose name has "Fornecedor", in order, without blanks.
    QStringList LocaisDeCompra() const;
    QVector<Item> TiposDeEvento() const;

    // Resource types.
    void NovoTipo();
    bool AbreTipo(int codigo);
    void AlteraTipo();
    bool EditandoTipo() const { return m_estadoTipo != Estado::Navegando; }
    bool IncluindoTipo() const { return m_estadoTipo == Estado::Incluindo; }
    QVariant CampoTipo(const QString &nome) const { return m_tipo.value(nome); }
    void SetCampoTipo(const QString &nome, const QVariant &valor);
    std::optional<int> GravaTipo();
    void CancelaTipo();
    bool ExcluiTipo(const QString &nome);

    // Resources. A new one takes its type's name and, with automatic
    // numbering, the next asset number.
    void NovoRecurso(int codTipo);
    bool AbreRecurso(int codigo);
    void AlteraRecurso();
    bool EditandoRecurso() const { return m_estadoRecurso != Estado::Navegando; }
    bool IncluindoRecurso() const { return m_estadoRecurso == Estado::Incluindo; }
    QVariant CampoRecurso(const QString &nome) const { return m_recurso.value(nome); }
    // A change of acquisition kind follows its rules (dates, cost and
    // warranty cleared; refused back to the old kind while loan periods exist).
    void SetCampoRecurso(const QString &nome, const QVariant &valor);
    bool EmprestadoOuAlugado() const;
    // Asset numbers are given by the system (the box is not typed in).
    bool NumPatAutomatico() const;
    std::optional<int> GravaRecurso();
    void CancelaRecurso();
    bool ExcluiRecurso(const QString &nome);
    // Several items of one type at once, with consecutive asset numbers when
    // the system numbers them: how many were created (none after a "No" to
    // the numbering question), or nothing after a refusal (told).
    std::optional<int> CadastraVarios(const VariosRecursos &varios);

    // Reservations made by hand on the reservation page.
    void NovaReserva(int codRecTecnico);
    bool AbreReserva(int codigo);
    // False (after telling why) for an allocation of the allocation tool.
    bool AlteraReserva();
    bool EditandoReserva() const { return m_estadoReserva != Estado::Navegando; }
    bool IncluindoReserva() const { return m_estadoReserva == Estado::Incluindo; }
    bool ReservaDeMusica() const;
    QVariant CampoReserva(const QString &nome) const { return m_reserva.value(nome); }
    // Choosing a reason without "Evento" clears the event; choosing an event
    // without such a reason is refused.
    void SetCampoReserva(const QString &nome, const QVariant &valor);
    // After an event is chosen: offers its period as the reservation's.
    void OfereceHorarioDoEvento();
    // After the start is chosen: an end on an earlier day (or none) moves to the start's day.
    void FimSegueInicio();
    // The event list shows only the events of one type (nothing: all again);
    // a save or cancel of the reservation lets it go.
    void FiltraEventos(const std::optional<Item> &tipoEvento);
    const std::optional<Item> &TipoDeEventoFiltrado() const { return m_tipoEventoFiltrado; }
    std::optional<int> GravaReserva();
    void CancelaReserva();
    bool ExcluiReserva(const QString &legenda, const QString &recurso);
    // "<reason> - De <start> até <end>", "ERRO" for a reason that is gone.
    QString LegendaReserva(int codMotivo, const QDateTime &inicio, const QDateTime &fim) const;

signals:
    void tipoMudou();
    void recursoMudou();
    void reservaMudou();
    // A change was given up because another station changed or deleted the
    // record meanwhile: the tree reads the record's parent again.
    void alteradoPorOutraEstacao();

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    bool verificaRecurso();
    bool verificaReserva();
    int conta(const QString &sql, int codigo) const;
    // A count of the rows that keep a row from being deleted, and why.
    struct Dependente
    {
        const char *contagem;
        const char *mensagem;
    };
    // Deletes the row of that code when no dependant counts one; false when refused (the user was told why).
    bool excluiSeLivre(const QString &exclusao, int codigo, std::initializer_list<Dependente> dependentes);
    QVector<Item> itens(const QString &sql, const QVariantMap &params = {}) const;
    void mudaFormaAquisicao(const QString &nova);
    void desmarca(const QString &marca, const QString &texto, const QString &pergunta);
    QVariantMap abreLinha(JetDataset &linha, const QString &tabela, int codigo);
    bool alteraLinha(JetDataset &linha, const QVariantMap &campos, const QString &mensagem);
    QVector<Item> eventosDoTipo(const Item &tipo, bool externo) const;

    const TMainSettings &m_settings;
    QVariantMap m_tipo, m_recurso, m_reserva;
    // The rows as read, so that a change never overwrites another station's.
    JetDataset m_linhaTipo, m_linhaRecurso;
    std::optional<Item> m_tipoEventoFiltrado;
    QString m_formaAquisAntiga;
    Estado m_estadoTipo = Estado::Navegando, m_estadoRecurso = Estado::Navegando,
           m_estadoReserva = Estado::Navegando;
};
