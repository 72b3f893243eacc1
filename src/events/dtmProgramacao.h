#pragma once

#include "events/ModuloDeRegistros.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class JetLockFile;

class TMainSettings;
class TSessao;

// The events data module: the record of the event page and of the event-type
// page, their defaults, the defaults an event takes from its type, the save
// checks, the writes (each in one transaction), the delete refusals and the
// two rich-text files of each record. It knows no window: the pages bind
// their boxes to the fields and are told which box a refused save concerns.
class TdmProgramacao : public ModuloDeRegistros
{
    Q_OBJECT

public:
    static constexpr int kCodProvisorio = -9999;

    struct Periodo
    {
        QDateTime inicio, fim;
    };

    TdmProgramacao(TSessao &sessao, const TMainSettings &settings, QObject *parent = nullptr);
    ~TdmProgramacao() override;

    // "Liturgia<code>.rtf" in the event-texts folder, "ModeloLiturgia<code>.rtf" in the templates folder.
    QString ArquivoLiturgia(int codEvento) const;
    QString ArquivoModelo(int codTipo) const;

    // Events. A new sub-event starts with its parent's period.
    void NovoEvento(const std::optional<Periodo> &periodoPai = std::nullopt, int codEventoPai = 0);
    bool AbreEvento(int codigo);
    void AlteraEvento();
    bool EditandoEvento() const { return m_estadoEvento != Estado::Navegando; }
    bool IncluindoEvento() const { return m_estadoEvento == Estado::Incluindo; }
    QVariant CampoEvento(const QString &nome) const { return m_evento.value(nome); }
    void SetCampoEvento(const QString &nome, const QVariant &valor);
    // The stored bytes of the rich text, as the file holds them.
    QByteArray TextoLiturgia() const { return m_textoLiturgia; }
    void SetTextoLiturgia(const QByteArray &rtf);
    // The defaults of the chosen type: its template, the end by its
    // duration, the agenda name and the start of the name.
    void EscolheTipo(int codTipo);
    // The code saved; empty when a check stopped the save (the record stays
    // in edit), the write failed (the user was told why) or another station
    // changed or deleted the record meanwhile (the record is browsed again,
    // as stored now).
    // Leaving the start: with a type whose duration gives another end, asks
    // whether the end should follow it; without one only keeps the end's
    // day from falling before the start's. For a new event it then offers
    // the start's date at the end of the name.
    void AjustaDataFinalPelaInicialEDuracao();
    std::optional<int> GravaEvento();
    void CancelaEvento();
    bool ExcluiEvento(const QString &legenda);

    // Event types.
    void NovoTipo();
    bool AbreTipo(int codigo);
    void AlteraTipo();
    bool EditandoTipo() const { return m_estadoTipo != Estado::Navegando; }
    bool IncluindoTipo() const { return m_estadoTipo == Estado::Incluindo; }
    QVariant CampoTipo(const QString &nome) const { return m_tipo.value(nome); }
    void SetCampoTipo(const QString &nome, const QVariant &valor);
    QByteArray TextoModelo() const { return m_textoModelo; }
    void SetTextoModelo(const QByteArray &rtf);
    std::optional<int> GravaTipo();
    void CancelaTipo();
    bool ExcluiTipo(const QString &legenda);

signals:
    void statusTexto(const QString &texto);
    // The record or its state changed (new, opened, changed, saved, cancelled): the page shows it again.
    void eventoMudou();
    void tipoMudou();
    // The reservations of a moved event changed: the page shows and copies the list.
    void reservasMovidas(const QString &relatorio);

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    bool verificaEvento();
    void ajustaFim();
    void sugereDataNoNome();
    bool verificaTipo();
    bool gravaEventoNoBanco();
    static QByteArray leTexto(const QString &arquivo);
    void escreveTexto(const QString &arquivo, const QByteArray &rtf);
    bool podeGravarTextoDoEvento(const QString &arquivo);

    const TMainSettings &m_settings;
    // True (after telling the user) when another station changed or deleted
    // the row since this one read it; the record shows what is stored now.
    bool alteradoPorOutraEstacao(const QString &tabela, const QVariantMap &lido);
    void avisaAlteradoPorOutraEstacao(const QString &tabela, int codigo, const QString &mensagem);

    QVariantMap m_evento, m_tipo;
    QVariantMap m_eventoLido, m_tipoLido;  // the rows as read when their change began
    QByteArray m_textoLiturgia, m_textoModelo;
    // The event's text as its file held it when this station began changing it.
    QByteArray m_textoLido;
    bool m_textoLiturgiaModificado = false, m_textoModeloModificado = false;
    Estado m_estadoEvento = Estado::Navegando, m_estadoTipo = Estado::Navegando;
    std::optional<Periodo> m_periodoPai;
    Periodo m_periodoAntigo;
    // Held while this station changes the event: other stations then do not
    // write into its order of service.
    std::unique_ptr<JetLockFile> m_travaLiturgia;
};
