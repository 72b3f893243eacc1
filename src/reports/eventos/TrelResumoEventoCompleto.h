#pragma once

#include "reports/eventos/RelatorioDeEventos.h"

#include <QDateTime>

#include <functional>

class TMainSettings;

// The complete summary of one event and of its direct sub-events: numbered
// plain-text lines in the sections the user picked (notes, order of
// service, performers, teams, songs, teams and performers of the songs,
// resources). The order of service is read from the event's text file
// through the RTF reader, so the user's clipboard is never touched.
class TrelResumoEventoCompleto : public RelatorioDeEventos
{
public:
    enum Secao { OrdemDeCulto, Observacoes, ParticipantesNoEvento, EquipesNoEvento, Musicas, EquipesNasMusicas,
                 ParticipantesNasMusicas, Recursos };

    TrelResumoEventoCompleto(JetConnection &db, const TMainSettings &settings) : RelatorioDeEventos(db), m_settings(settings) {}

    // The chosen event (ParamCodEvento), then each of its direct sub-events.
    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override;
    // The section's title line: 90 characters of hyphens around the title.
    static QString LinhaDeTitulo(Secao secao);

protected:
    void Monta(Relatorio &relatorio) const override;

private:
    struct Evento
    {
        int codigo = 0;
        QString nome;
        QString tipo;
        QVariant pai;
        QDateTime inicio;
    };
    void DescreveEvento(int codigo, const ParametrosRelatEventos &p);
    void AdicionaLinha(const Evento &evento, const QString &linha);
    void adicionaSecao(const Evento &evento, Secao secao, const QStringList &linhas, bool linhaEmBranco = true);
    QStringList linhasDe(const QString &sql, int codigo, const std::function<QString(const QVariantMap &)> &texto) const;
    QStringList ordemDeCulto(int codigo) const;

    const TMainSettings &m_settings;
    QString m_nomeEscolhido;
    bool m_quebra = false;
    int m_numSeq = 0;
};
