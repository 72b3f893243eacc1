/*
 * Makes the letters of one run and returns what happened as a Resultado. Executa walks the
 * accepted rows, has Carta fill the template for each person, then saves through salva before it
 * prints. The variables object is shared by the whole run: it holds the current person and, in
 * check mode, a pointer to the result's list.
 */
#include "reports/cartas/GeracaoDeCartas.h"

#include "core/db/JetRecordset.h"
#include "core/interfaces/VariaveisDasCartas.h"
#include "reports/cartas/FotoDaCarta.h"
#include "reports/cartas/ModeloDeCarta.h"
#include "reports/cartas/PastaDeTrabalho.h"

#include <QFile>

QByteArray GeracaoDeCartas::Carta(VariaveisDasCartas &variaveis, const ModeloDeCarta &modelo,
                                  const JetRecordset &pessoas, int linha)
{
    // The person has to be set before Valor is called, since each value is taken for the current
    // one.
    variaveis.SetPessoa(pessoas, linha);
    QList<QByteArray> valores;
    valores.reserve(modelo.Variaveis().size());
    for (const QString &variavel : modelo.Variaveis()) {
        const QString valor = variaveis.Valor(variavel);
        // The photo variable's value is a file path and becomes a picture group; other values
        // become RTF text. The list keeps the order of Variaveis, by which Preenche gets them.
        valores << (variavel == ModeloDeCarta::MarcaDaFoto() ? FotoDaCarta::Rtf(valor) : ModeloDeCarta::RtfDoTexto(valor));
    }
    return modelo.Preenche(valores);
}

QString GeracaoDeCartas::salva(const Contexto &ctx, const QString &nome, const QByteArray &carta, QString *erro)
{
    const QString caminho = PastaDeTrabalho::Reserva(
        ctx.pastaDeTrabalho, PastaDeTrabalho::NomeDaCopia(ctx.caminhoDoModelo, nome, ctx.agora()), erro);
    if (caminho.isEmpty())
        return caminho;
    // The file is new and this run's own: a letter cut short never stands
    // where another document was, and is removed.
    QFile arquivo(caminho);
    // write may only fill the buffer, so a full disk can show up as late as flush; both must
    // succeed.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && arquivo.write(carta) == carta.size()
        && arquivo.flush()) {
        return caminho;
    }
    // Closed first, because Windows does not delete a file that is still open.
    arquivo.close();
    QFile::remove(caminho);
    *erro = QStringLiteral("Não foi possível gravar o documento \"%1\". Verifique se há espaço em disco.").arg(caminho);
    return QString();
}

GeracaoDeCartas::Resultado GeracaoDeCartas::Executa(const Contexto &ctx, const JetRecordset &pessoas,
                                                    const QList<int> &linhas, const Opcoes &opcoes)
{
    Resultado r;
    if (opcoes.verificar)
        r.faltantes = ctx.variaveis.CabecalhoDeFaltantes();
    // The list is handed over by address, so the header has to be in place before and the pointer
    // withdrawn before r goes out of scope.
    ctx.variaveis.SetVerificacao(opcoes.verificar, &r.faltantes);
    const int nome = pessoas.columnIndex(QStringLiteral("Nome"));
    for (int linha : linhas) {
        const QString pessoa = pessoas.text(linha, nome);
        const QByteArray carta = Carta(ctx.variaveis, ctx.modelo, pessoas, linha);
        if (opcoes.salvar) {
            const QString caminho = salva(ctx, pessoa, carta, &r.erro);
            // The letter that could not be saved is neither printed nor counted; those before it
            // stay.
            if (caminho.isEmpty())
                break;
            r.arquivos << caminho;
        }
        if (opcoes.imprimir && ctx.imprime)
            ctx.imprime(carta);
        ++r.feitas;
        // Stopping after 4 of 10 sets parada with feitas at 4; a false after the tenth is ignored,
        // as the run is complete.
        if (ctx.progresso && !ctx.progresso(r.feitas, linhas.size(), pessoa) && r.feitas < linhas.size()) {
            r.parada = true;
            break;
        }
    }
    // Both breaks also lead here, so the pointer to the local list never outlives the loop.
    ctx.variaveis.SetVerificacao(false, nullptr);
    return r;
}
