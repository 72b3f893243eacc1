#pragma once

#include <QString>
#include <QVector>

#include <functional>

class InclusaoDeMusicaNoEvento;
class JetConnection;

// The songs an order of service can take: every registered hymn or song, the
// songs of an event (and those of them its order of service does not name
// yet), the lyrics and chord-chart files a song's words can come from, and
// the event's list of songs the inserted song joins.
class MusicasDaLiturgia
{
public:
    struct Musica
    {
        int Codigo = 0;
        QString Nome;
        QString Tipo;    // "H" hino, "C" cântico
        QString NumHino; // as stored, left-padded with "0"
    };

    struct Arquivo
    {
        int Codigo = 0;
        QString Caminho;
        QChar Tipo;          // "L" letra, "H" harmonia
        bool Importado = false;
    };

    // Without `evento` no song joins an event.
    MusicasDaLiturgia(JetConnection &db, InclusaoDeMusicaNoEvento *evento) : m_db(db), m_evento(evento) {}

    // Hymns ("H") or songs ("C") by name.
    QVector<Musica> Todas(QChar tipo) const;
    QVector<Musica> DoEvento(int codEvento, QChar tipo) const;
    // The songs whose name, case ignored, the text does not hold yet.
    static QVector<Musica> NaoIncluidas(const QVector<Musica> &musicas, const QString &ordemDeCulto);
    static bool NomeJaIncluido(const QString &nome, const QString &ordemDeCulto);

    // The song's lyrics and chord charts, by path, that can be shown: imported
    // ones (they live in the partner hymnal's archives) or ones on disk, .rtf or .txt.
    QVector<Arquivo> Arquivos(int codMusica, const std::function<bool(const QString &)> &existe) const;

    bool MusicaJaEstaNoEvento(int codMusica, int codEvento) const;
    // Adds the song at the end of the event's songs; false when it was there.
    bool InsereMusicaNoEvento(int codMusica, int codEvento) const;

private:
    QVector<Musica> musicas(const QString &sql, const QVariantMap &parametros) const;

    JetConnection &m_db;
    InclusaoDeMusicaNoEvento *m_evento;
};
