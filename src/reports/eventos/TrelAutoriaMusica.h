#pragma once

#include "reports/eventos/RelatorioDeMusicas.h"

// The songs of one author: for each credit line (lyrics or music) that names
// the author, the hymn number, the title and the authorship line.
class TrelAutoriaMusica : public RelatorioDeMusicas
{
public:
    explicit TrelAutoriaMusica(JetConnection &db) : RelatorioDeMusicas(db) {}

    // The author is NomeDoAutor.
    void Abre(const ParametrosRelatEventos &parametros) override;
    QString Titulo() const override { return QStringLiteral("Autor X Músicas"); }
    // A credit line as printed: "Autoria: " before a lyrics credit and
    // "Composição: " before a music credit, unless it already says what it is.
    static QString RetornaLinhaAutoria(QChar tipo, const QString &texto);

protected:
    bool Paisagem() const override { return true; }
    void Monta(Relatorio &relatorio) const override;

private:
    void acrescentaLinhas(const QVariantMap &musica, const QString &coluna, QChar tipo);

    QString m_autor;
};
