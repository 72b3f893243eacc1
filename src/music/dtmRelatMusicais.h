#pragma once

#include "reports/engine/CabecalhoDeRelatorio.h"

#include <QObject>
#include <QString>
#include <QVector>

class JetConnection;
class TMainSettings;

// The data of the song-list report: every song with its hymnal, and the
// church's name and logo of the report's header.
class TdmRelatMusicais : public QObject
{
    Q_OBJECT

public:
    struct LinhaMusica
    {
        QString Nome;  // name and complement, trimmed
        QString Tipo;  // type letter
        QString Hinario;
        QString NumHino;

        bool operator==(const LinhaMusica &) const = default;
    };

    TdmRelatMusicais(JetConnection &db, const TMainSettings &settings, QObject *parent = nullptr);

    // Reads the songs again, ordered by name and type.
    void AbreListagemDeMusicas();
    const QVector<LinhaMusica> &ListagemDeMusicas() const { return m_musicas; }
    int TotalDeMusicas() const { return int(m_musicas.size()); }

    // The church's name and logo of the report's header.
    CabecalhoDeRelatorio::Dados Cabecalho(const QString &titulo) const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    QVector<LinhaMusica> m_musicas;
};
