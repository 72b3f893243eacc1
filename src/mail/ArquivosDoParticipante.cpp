#include "mail/ArquivosDoParticipante.h"

#include <algorithm>

namespace {

bool doDestinatario(const ArquivosDoParticipante::Anexo &a, const QString &nome, const QString &email)
{
    return a.nomeParticipante == nome && a.emailParticipante == email;
}

} // namespace

void ArquivosDoParticipante::Inclui(const Anexo &anexo)
{
    m_anexos.append(anexo);
}

QVector<ArquivosDoParticipante::Anexo> ArquivosDoParticipante::DoDestinatario(const QString &nome,
                                                                             const QString &email) const
{
    QVector<Anexo> anexos;
    for (const Anexo &a : m_anexos) {
        if (doDestinatario(a, nome, email))
            anexos.append(a);
    }
    return anexos;
}

bool ArquivosDoParticipante::JaTem(const QString &nome, const QString &email, const QString &caminho) const
{
    return std::any_of(m_anexos.begin(), m_anexos.end(), [&](const Anexo &a) {
        return doDestinatario(a, nome, email) && a.caminhoArquivo == caminho;
    });
}

bool ArquivosDoParticipante::TemArquivo(int codArquivo, int codParticipante) const
{
    return std::any_of(m_anexos.begin(), m_anexos.end(), [&](const Anexo &a) {
        return a.codArquivo == codArquivo && a.codParticipante == codParticipante;
    });
}

int ArquivosDoParticipante::Remove(const std::function<bool(const Anexo &)> &escolhe)
{
    return int(m_anexos.removeIf(escolhe));
}
