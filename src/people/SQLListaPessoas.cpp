/*
 * Builds the text of the people list query and the values of its named parameters. One helper
 * writes the SELECT for one kind of person from a shared column list; the full list joins two such
 * halves, and the single-kind list returns one alone. The same naming rule makes the placeholders
 * in the text and the keys in the parameter map, so a statement has to be run with the map built
 * from the same settings. Nothing here touches the database.
 */
#include "people/SQLListaPessoas.h"

#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/peopletree/ColunasPessoa.h"

#include <QStringList>

namespace {

// Serves both the CASE of the legal half and the parameter map, so a code added here reaches both.
// A bond outside the list gets no word in the list.
const QStringList kVinculosJuridicos = {"S", "A", "G", "R", "I", "X", "W", "P", "K", "Z", "Y", "H"};

// Builds the placeholder name without its colon: "A" gives "vA" and "1" gives "vn1". The code must
// not be empty, because its first character is read. nomeDoVinculo and Parametros both depend on
// this one rule.
QString parametroVinculo(const QString &codigo)
{
    return QStringLiteral("v") + (codigo.at(0).isDigit() ? QStringLiteral("n") + codigo : codigo);
}

// The configured word of the bond codes of one kind of person.
QString nomeDoVinculo(const QStringList &codigos)
{
    // The codes go into the text as quoted literals, so they must come from the fixed code lists;
    // the configured words stay out as parameters. For "S" and "A" the result is CASE P.CodVinculo
    // WHEN 'S' THEN :vS WHEN 'A' THEN :vA END.
    QString expr = QStringLiteral("CASE P.CodVinculo");
    for (const QString &c : codigos)
        expr += QStringLiteral(" WHEN '") + c + QStringLiteral("' THEN :") + parametroVinculo(c);
    // There is no ELSE, so an unlisted code yields null.
    return expr + QStringLiteral(" END");
}

// The blanks are joined in whatever the parts hold: an empty complement leaves a blank at the end,
// which Trim removes, while an empty number leaves two blanks in the middle.
QString endereco(const char *rua, const char *numero, const char *complemento)
{
    return QStringLiteral("Trim(P.%1 & ' ' & P.%2 & ' ' & P.%3)")
        .arg(QLatin1String(rua), QLatin1String(numero), QLatin1String(complemento));
}

// One output column: expressao goes into the SELECT as it stands, so it may use only the aliases
// joined in metade.
struct Coluna
{
    QString expressao;
    QString titulo;  // already bracketed
};

// Passes each caption through Titulo, including those taken from the settings, so the column list
// never puts a raw caption into the SQL.
Coluna c(const QString &expressao, const QString &titulo)
{
    return {expressao, ColunasPessoa::Titulo(titulo)};
}

// The columns of one half of the list, in the list's order.
QList<Coluna> colunas(const TMainSettings &s, const QString &vinculo, bool comRestritas)
{
    // Order matters: "Nome" must stay fourth, because the full list sorts by column position. The
    // optional columns further down come after it and so cannot shift it.
    QList<Coluna> l = {
        c(vinculo, "Vínculo"),
        c("IIf(P.TipoPessoa = 'F', 'Física', 'Jurídica')", "Tipo"),
        c("IIf(P.TipoPessoa = 'F' AND P.Sexo = 'M', 'Masculino', IIf(P.TipoPessoa = 'F' AND P.Sexo = 'F', 'Feminino', ''))", "Sexo"),
        c("P.Nome", "Nome"),
        c("Format(P.DataNasc, 'mm/dd')", "Aniv (Mês/Dia)"),
        c(endereco("EnderecoCompleto", "Numero", "Complemento"), "Endereço"),
        c("P.Bairro", "Bairro"), c("P.Cidade", "Cidade"), c("P.UF", "UF"), c("P.Pais", "Pais"), c("P.CEP", "CEP"),
        c("P.Tel", "Telefone(s)"), c("P.EMail100", "E-mail"),
        c("P.Ativo", s.VinculoAtivo() + QStringLiteral(" (S/N)")),
        c("CASE P.Congrega WHEN 'L' THEN :NomeIgreja WHEN 'I' THEN I.Nome WHEN 'J' THEN I.Nome "
          "WHEN 'N' THEN 'Nenhum Local' ELSE '' END", "Congrega"),
        c("P.CPF", "CPF"), c("P.UltimaAtualizacao", "Última Atualização"), c("P.NumID", "Nº Identif"),
        c("P.CodContribuinte", "Cód Contribuinte"), c("P.Ident", "Identidade"), c("P.OrgaoEm", "Órgão Emissor"),
        c("GI.Nome", "Grau de Instrução"), c("P.TipoSang", "Tipo Sang"), c("P.Doador", "Doador (S/N)"),
        c("P.DoadorDeOrgaos", "Doador de Órgãos (S/N)"), c("EC.Nome", "Estado Civil"), c("FT.Nome", "Forma de Trat"),
        c("P.NomeEmail", "Nome p/ e-mail/corresp"), c("P.TamCaixaPostal", "Tam Cx Postal"), c("P.Site", "Site"),
        c("CASE P.FormaDeComunicacao WHEN 'EP' THEN 'E-mail pessoal' WHEN 'CP' THEN 'Corresp. pessoal' "
          "WHEN 'EF' THEN 'E-mail familiar' WHEN 'CF' THEN ' Corresp. familiar' ELSE '' END", "Forma de Comunicação"),
        c("CF.Nome", "Contato Familiar"), c("P.DataNasc", "Data Nasc"), c("''", "Idade"), c("P.DataCasam", "Data Casam"),
        c("P.DataFalec", "Data Falec"), c("P.Naturalidade", "Naturalidade"), c("P.Nacionalidade", "Nacionalidade"),
        c("P.NomeDoPai", "Nome do Pai"), c("P.NomeDaMae", "Nome da Mãe"), c("P.Info1", s.Info1()), c("P.Info2", s.Info2()),
    };
    // The restricted columns are left out of the statement altogether, not just blanked, so the
    // number of columns depends on this flag.
    if (comRestritas)
        l << c("P.EmDisciplina", "Em Disciplina");
    l << c("P.EmTransito", "Em Trânsito") << c("P.AusentePorDoenca", "Ausente Por Doença")
      << c("P.EstudaABiblia", "Estuda a Bíblia") << c("P.RegiaoCidade", "Região");
    // This setting also changes the column count; both halves read it from the same settings
    // object and so stay aligned.
    if (s.BatismoNoES())
        l << c("P.BatismoNoES", "Batismo no Esp Santo") << c("P.AnoBatismoNoES", "Ano do Batismo no Esp Santo");
    l << c("P.Prato", "Prato") << c("P.Lugar", "Lugar") << c("P.Altura", "Altura") << c("P.Peso", "Peso")
      << c("Left(P.CaracFisicas, 200)", "Carac Físicas");
    // Long texts are cut in the query, here to their first 200 characters.
    if (comRestritas)
        l << c("Left(P.HistMedico, 200)", "Hist Médico") << c("Left(P.Opinioes, 200)", "Opiniões");
    // The last column is the raw bond code, beside the configured word that opens the list.
    l << c("P.Hino", "Hino") << c("P.Verso", "Verso") << c("Left(P.IgrejasFrequentadas, 100)", "Igrejas Frequentadas")
      << c("P.NomeEmpresa", "Empresa") << c(endereco("EnderecoTrab", "NumeroTrab", "ComplementoTrab"), "Endereço da Empresa")
      << c("P.BairroTrab", "Bairro da Empresa") << c("P.RegiaoCidadeTrab", "Região da Empresa")
      << c("P.CidadeTrab", "Cidade da Empresa") << c("P.UFTrab", "UF da Empresa") << c("P.CEPTrab", "CEP da Empresa")
      << c("P.TitEleitor", "Título de Eleitor") << c("P.EconomicamenteAtivo", "Economicamente Ativo")
      << c("P.NumFilhos", "Nº de Filhos") << c("P.ImovelProprio", "Imovel Próprio")
      << c("P.LiderFamiliar", "Líder Familiar") << c("P.CultoFamiliar", "Realiza Culto Familiar")
      << c("P.AceitaVisita", "Aceita Visita") << c("P.UltIgreja", "Última Igreja") << c("P.EraMembroUltIgreja", "Era Membro?")
      << c("P.Passaporte", "Passaporte") << c("P.CartProf", "Carteira Profissional") << c("P.IdentEmissao", "Data de Emissão")
      << c("P.Cor", "Cor") << c("P.Carro", "Carro") << c("Left(P.Assuntos, 200)", "Assuntos")
      << c("P.Habilitacao", "Cart Habilitação") << c("P.Pastor", "Pastor") << c("P.DataIncCadastro", "Data Inc no Cadastro")
      << c("P.CodVinculo", "CodVinculo");
    return l;
}

// Writes one half of the list. The text ends right after the WHERE condition on TipoPessoa, so a
// caller can append further conditions with AND. tipo goes in as a literal, and the callers pass
// only "F" or "J".
QString metade(const TMainSettings &s, const QString &tipo, const QString &vinculo, bool comRestritas)
{
    QStringList campos;
    for (const Coluna &col : colunas(s, vinculo, comRestritas))
        campos << col.expressao + QStringLiteral(" AS ") + col.titulo;
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(", "))
           + QStringLiteral(" FROM Participantes P LEFT JOIN Participantes I ON I.Codigo = P.CodIgreja "
                            "LEFT JOIN EstadosCivis EC ON EC.Codigo = P.EstadoCivil "
                            "LEFT JOIN GrausDeInstrucao GI ON GI.Codigo = P.CodNivelInstrucao "
                            "LEFT JOIN FormasTratamento FT ON FT.Codigo = P.FormaTratamento "
                            "LEFT JOIN Participantes CF ON CF.Codigo = P.ContFamiliar WHERE P.TipoPessoa = '")
           + tipo + QLatin1Char('\'');
}

} // namespace

// Both halves take the same settings and flag, because a UNION needs equal column counts. The
// kinds cannot overlap, so UNION ALL loses nothing by not looking for duplicates. The final ORDER
// BY sorts the joined result by its fourth column, the name.
QString SQLListaPessoas::Statement(const TMainSettings &settings, bool comRestritas)
{
    return metade(settings, QStringLiteral("F"), nomeDoVinculo(TMainSettings::CodigosVinculoPessoa()), comRestritas)
           + QStringLiteral(" UNION ALL ")
           + metade(settings, QStringLiteral("J"), nomeDoVinculo(kVinculosJuridicos), comRestritas)
           + QStringLiteral(" ORDER BY 4");
}

QString SQLListaPessoas::StatementDoTipo(const TMainSettings &settings, bool comRestritas, const QString &tipoPessoa)
{
    // Every value but "J" falls back to the physical list, so the argument itself never enters the
    // SQL text.
    const bool juridica = tipoPessoa == QLatin1String("J");
    return metade(settings, juridica ? QStringLiteral("J") : QStringLiteral("F"),
                  nomeDoVinculo(juridica ? kVinculosJuridicos : TMainSettings::CodigosVinculoPessoa()), comRestritas);
}

// Covers the codes of both kinds at once, so one map fits either statement; a single-kind
// statement names only its own kind's codes. The keys carry no colon.
QVariantMap SQLListaPessoas::Parametros(const TMainSettings &settings)
{
    QVariantMap p{{QStringLiteral("NomeIgreja"), settings.NomeIgreja()}};
    for (const QString &codigo : TMainSettings::CodigosVinculoPessoa() + kVinculosJuridicos)
        p.insert(parametroVinculo(codigo), settings.NomeDoVinculo(codigo));
    return p;
}
