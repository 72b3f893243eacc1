#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// The files of each song (chord charts, lyrics, scores, arrangements,
// recordings), by song, type and key, each with its path, key and notes.
class TrelMusicasXArquivos : public RelatorioDeMusicas
{
public:
    explicit TrelMusicasXArquivos(JetConnection &db) : RelatorioDeMusicas(db) {}

    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Músicas X Arquivos"); }
    // "Cifras", "Letras", "Partituras", "Arranjos Musicais", "Gravações Digitalizadas" or nothing.
    static QString NomeTipoArquivo(const QString &tipo);

protected:
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;
};
