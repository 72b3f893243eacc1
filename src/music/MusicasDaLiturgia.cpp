/*
 * Reads songs and their text files from the database for an order of service, and filters out
 * songs the service text already names. The song queries share one private helper that turns rows
 * into Musica values. Questions about an event's own song list are not answered here but forwarded
 * to m_evento, which may be null.
 */
#include "music/MusicasDaLiturgia.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/interfaces/InclusaoDeMusicaNoEvento.h"

#include <QFileInfo>

// Columns are read by position, so each query passed in must select code, name, type and hymn
// number in that order.
QVector<MusicasDaLiturgia::Musica> MusicasDaLiturgia::musicas(const QString &sql, const QVariantMap &parametros) const
{
    QVector<Musica> lista;
    const JetRecordset rs = m_db.Query(sql, parametros);
    for (const QVector<QVariant> &r : rs.rows())
        lista.append({r.at(0).toInt(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString()});
    return lista;
}

QVector<MusicasDaLiturgia::Musica> MusicasDaLiturgia::Todas(QChar tipo) const
{
    return musicas(QStringLiteral("SELECT Codigo, Nome, Tipo, NumHino FROM Musicas WHERE Tipo = :t ORDER BY Nome, Codigo"),
                   {{QStringLiteral("t"), QString(tipo)}});
}

// Agenda links events to songs; its NumOrdem only decides between rows with the same song name.
QVector<MusicasDaLiturgia::Musica> MusicasDaLiturgia::DoEvento(int codEvento, QChar tipo) const
{
    return musicas(QStringLiteral("SELECT Musicas.Codigo, Musicas.Nome, Musicas.Tipo, Musicas.NumHino FROM Agenda "
                                  "INNER JOIN Musicas ON Musicas.Codigo = Agenda.CodMusica "
                                  "WHERE Agenda.CodEvento = :e AND Musicas.Tipo = :t ORDER BY Musicas.Nome, Agenda.NumOrdem"),
                   {{QStringLiteral("e"), codEvento}, {QStringLiteral("t"), QString(tipo)}});
}

// Plain substring test: "Paz" counts as included if the text holds "A paz do Senhor". An empty
// name is never included, although contains() would find it in any text.
bool MusicasDaLiturgia::NomeJaIncluido(const QString &nome, const QString &ordemDeCulto)
{
    return !nome.isEmpty() && ordemDeCulto.toUpper().contains(nome.toUpper());
}

QVector<MusicasDaLiturgia::Musica> MusicasDaLiturgia::NaoIncluidas(const QVector<Musica> &musicas,
                                                                   const QString &ordemDeCulto)
{
    QVector<Musica> lista;
    for (const Musica &m : musicas) {
        if (!NomeJaIncluido(m.Nome, ordemDeCulto))
            lista.append(m);
    }
    return lista;
}

QVector<MusicasDaLiturgia::Arquivo> MusicasDaLiturgia::Arquivos(int codMusica,
                                                                const std::function<bool(const QString &)> &existe) const
{
    QVector<Arquivo> lista;
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT ArquivosMusicais.Codigo, CaminhoArquivo, TipoArquivo, Importado FROM ArquivosMusicais "
                       "INNER JOIN MusicasXArquivos ON MusicasXArquivos.CodArquivo = ArquivosMusicais.Codigo "
                       "WHERE MusicasXArquivos.CodMusica = :m AND TipoArquivo IN ('L', 'H') ORDER BY CaminhoArquivo"),
        {{QStringLiteral("m"), codMusica}});
    for (const QVector<QVariant> &r : rs.rows()) {
        // front() needs a non-empty string, which the query's filter on 'L' and 'H' guarantees.
        const Arquivo a{r.at(0).toInt(), r.at(1).toString(), r.at(2).toString().front(),
                        r.at(3).toString() == QLatin1String("S")};
        const QString extensao = QFileInfo(a.Caminho).suffix().toUpper();
        // existe is asked only about files that are not imported, because the || stops at
        // Importado. The extension test applies to both kinds.
        if ((extensao == QLatin1String("RTF") || extensao == QLatin1String("TXT")) && (a.Importado || existe(a.Caminho)))
            lista.append(a);
    }
    return lista;
}

bool MusicasDaLiturgia::MusicaJaEstaNoEvento(int codMusica, int codEvento) const
{
    // The interface takes the event first and the song second, the reverse of this method; both
    // are int, so the compiler would not notice a swap. With no m_evento the answer is false.
    return m_evento && m_evento->MusicaJaEstaNoEvento(codEvento, codMusica);
}

bool MusicasDaLiturgia::InsereMusicaNoEvento(int codMusica, int codEvento) const
{
    // False also means that no m_evento was set, not only that the song was refused.
    return m_evento && m_evento->InsereMusicaNoEvento(codEvento, codMusica);
}
