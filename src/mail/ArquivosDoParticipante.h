#pragma once

#include <QString>
#include <QVector>

#include <functional>

// The files chosen to go with each recipient's message, kept in memory while
// an e-mail is written: per recipient (the name shown and the address) the
// paths to attach, with the song file's code (-9999 for a file picked from disk).
class ArquivosDoParticipante
{
public:
    struct Anexo
    {
        int codArquivo = -9999;
        QString caminhoArquivo;
        int codParticipante = -9999;
        QString nomeParticipante;
        QString emailParticipante;
    };

    void Inclui(const Anexo &anexo);
    // The files of one recipient, in the order they were added.
    QVector<Anexo> DoDestinatario(const QString &nome, const QString &email) const;
    bool JaTem(const QString &nome, const QString &email, const QString &caminho) const;
    // Whether the song file is already stored for the person.
    bool TemArquivo(int codArquivo, int codParticipante) const;
    // Removes the rows the test picks; the number removed.
    int Remove(const std::function<bool(const Anexo &)> &escolhe);
    void Esvazia() { m_anexos.clear(); }
    int Quantidade() const { return int(m_anexos.size()); }

private:
    QVector<Anexo> m_anexos;
};
