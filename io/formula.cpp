// Reading a formula: a scanner of our own gives every token its place in the
// text and lets through only the names and signs of formula.h; the pieces and
// their conditions are split here; each piece's arithmetic goes to muparser
// with t as its one variable and nothing defined but the functions listed.
#include "formula.h"

#include "motionworld.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <muParser.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>

namespace {

// The formula's texts share one context in the translations.
struct FormulaTexts {
    // Gives the struct a static tr() whose context is the name passed here. Translation files find
    // their entries by that name, so changing it detaches the existing translations.
    Q_DECLARE_TR_FUNCTIONS(FormulaTexts)
};

// Set by the division of muparser's expressions when a divisor is 0.
thread_local bool t_dividedByZero = false;

// CompileExpression defines this as muparser's "%" operator. The flag is only set here;
// EvaluateFormula clears it before each evaluation and reads it only when the final value is not
// finite. Being thread_local, it keeps evaluations on different threads apart.
double Divide(double a, double b)
{
    // Also true for -0.0, which compares equal to 0.0.
    if (b == 0.0)
        t_dividedByZero = true;
    // The quotient is still returned: 1/0 gives an infinity and 0/0 a NaN, which then run through
    // the rest of the expression.
    return a / b;
}
// These wrappers fit the plain function pointer of the table below. Angles are in radians. Outside
// its domain a function returns instead of throwing: ln(0) is minus infinity and sqrt(-1) is NaN,
// which EvaluateFormula turns into a message.
double Ln(double x) { return std::log(x); }
double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Abs(double x) { return std::fabs(x); }
double Exp(double x) { return std::exp(x); }

struct Function {
    const char *name;
    double (*f)(double);
};
// The one list of functions: IsFunction accepts names by it and CompileExpression defines the same
// entries in muparser, so a new entry here is known to both. Names are case-sensitive.
constexpr Function Functions[] = {{"sin", Sin}, {"cos", Cos}, {"tan", Tan}, {"sqrt", Sqrt},
                                  {"abs", Abs}, {"exp", Exp}, {"ln", Ln}};

bool IsFunction(const QString &name)
{
    for (const Function &f : Functions)
        if (name == QLatin1String(f.name))
            return true;
    return false;
}

// The names allowed inside an expression. "für" and "sonst" are missing on purpose: Compile takes
// them out where they belong, so one that reaches CompileExpression is misplaced.
bool IsKnownName(const QString &name)
{
    return IsFunction(name) || name == QLatin1String("t") || name == QLatin1String("pi") || name == QLatin1String("e");
}

// Signs after the scanner: one character each. 'L' is ≤, 'G' is ≥.
enum class Kind { Number, Name, Sign };

// pos and length count QString's UTF-16 units of the text typed. number is set for Kind::Number,
// name for Kind::Name and sign for Kind::Sign; the others keep their defaults.
struct Token {
    Kind kind = Kind::Sign;
    int pos = 0;    // index of its first character in the text
    int length = 1; // characters in the text
    double number = 0.0;
    QString name;   // as muparser sees it: "π" is "pi"
    char sign = 0;
    QString text;   // as written
};

struct Mistake {
    int position = 0; // from 1; 0: about no character
    QString message;
};

QString At(int position, const QString &what)
{
    return FormulaTexts::tr("Zeichen %1: %2").arg(position).arg(what);
}

// Turns an index from 0 into a position from 1, for the field and the text alike: index 0 is told
// as "Zeichen 1".
Mistake MistakeAt(int index, const QString &what) { return Mistake{index + 1, At(index + 1, what)}; }

QString Quoted(const QString &s) { return QStringLiteral("„%1“").arg(s); }

// Six digits suit a message; PiecesText asks for 15, because its numbers are meant to be read as a
// formula again. The comma is one of the two decimal signs Scan accepts.
QString GermanNumber(double x, int digits = 6)
{
    return QString::number(x, 'g', digits).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The umlauts and ß make "für" a single token.
bool IsNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || QStringLiteral("äöüÄÖÜß").contains(c);
}

// Only ASCII digits count; digits of other scripts end up in Scan as unexpected characters.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The tokens of the whole text, or the first character that belongs to none.
std::optional<Mistake> Scan(const QString &text, std::vector<Token> &tokens)
{
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        // White space separates tokens and leaves none behind, yet still counts in the positions.
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token tok;
        tok.pos = i;
        if (IsDigit(c)) {
            int j = i;
            while (j < n && IsDigit(text[j]))
                ++j;
            // A comma or point belongs to the number only when a digit follows. "0,5" is one token
            // of length 3, while "3," gives the number 3 and then a mistake at the comma.
            // Exponents are not read: in "3e-5" the number ends after the 3.
            if (j + 1 < n && (text[j] == QLatin1Char(',') || text[j] == QLatin1Char('.')) && IsDigit(text[j + 1])) {
                ++j;
                while (j < n && IsDigit(text[j]))
                    ++j;
            }
            QString plain = text.mid(i, j - i);
            plain.replace(QLatin1Char(','), QLatin1Char('.'));
            tok.kind = Kind::Number;
            tok.number = plain.toDouble();
            tok.length = j - i;
        } else if (c == QChar(0x03C0)) { // π
            tok.kind = Kind::Name;
            // Only name is rewritten for muparser; text keeps "π" for the messages, and length
            // stays 1.
            tok.name = QStringLiteral("pi");
        } else if (IsNameStart(c)) {
            int j = i + 1;
            // Digits and "_" continue a name, so "t2" is one unknown name and not t times 2.
            while (j < n && (IsNameStart(text[j]) || IsDigit(text[j]) || text[j] == QLatin1Char('_')))
                ++j;
            tok.kind = Kind::Name;
            tok.name = text.mid(i, j - i);
            tok.length = j - i;
        } else {
            tok.kind = Kind::Sign;
            // At the end of the text this is a null character, so a final "<" is read as a plain
            // one.
            const QChar next = i + 1 < n ? text[i + 1] : QChar();
            switch (c.unicode()) {
            case '+': tok.sign = '+'; break;
            case '-': case 0x2212: tok.sign = '-'; break;
            case '*': case 0x00B7: case 0x00D7: case 0x22C5: tok.sign = '*'; break;
            case '/': tok.sign = '/'; break;
            case '^': tok.sign = '^'; break;
            case '(': tok.sign = '('; break;
            case ')': tok.sign = ')'; break;
            case ';': tok.sign = ';'; break;
            case '=': tok.sign = '='; break;
            case 0x2264: tok.sign = 'L'; break;
            case 0x2265: tok.sign = 'G'; break;
            case '<':
            case '>':
                // "<=" and ">=" become the same signs as ≤ and ≥ but cover two characters, which
                // the step at the loop's end must skip.
                tok.sign = next == QLatin1Char('=') ? (c == QLatin1Char('<') ? 'L' : 'G') : char(c.unicode());
                tok.length = next == QLatin1Char('=') ? 2 : 1;
                break;
            default: {
                // A character outside the basic plane takes two UTF-16 units; both are quoted, or
                // the message would show half of it.
                const int width = c.isHighSurrogate() && i + 1 < n ? 2 : 1;
                return MistakeAt(i, FormulaTexts::tr("unerwartetes Zeichen %1").arg(Quoted(text.mid(i, width))));
            }
            }
        }
        tok.text = text.mid(i, tok.length);
        tokens.push_back(tok);
        i += tok.length;
    }
    return std::nullopt;
}

bool IsSign(const Token &t, char sign) { return t.kind == Kind::Sign && t.sign == sign; }
bool IsName(const Token &t, const char *name) { return t.kind == Kind::Name && t.name == QString::fromUtf8(name); }

// "s(t) =" in front: the number of tokens it takes, 0 if there is none.
int NamePrefix(const std::vector<Token> &tokens, std::optional<DiagramId> &named)
{
    // Looks for exactly five tokens: letter, "(", "t", ")" and "=". With a letter no rule has, it
    // returns 0, the tokens stay part of the expression, and CompileExpression reports the
    // mistake.
    if (tokens.size() < 5 || tokens[0].kind != Kind::Name || !IsSign(tokens[1], '(') || !IsName(tokens[2], "t")
        || !IsSign(tokens[3], ')') || !IsSign(tokens[4], '='))
        return 0;
    for (const DiagramRule &rule : DiagramRules())
        if (tokens[0].name == QLatin1String(rule.letter)) {
            named = rule.id;
            return 5;
        }
    return 0;
}

// A time range of a piece; open where a bound is missing.
struct Range {
    std::optional<double> lower, upper;
    bool lowerIncluded = false, upperIncluded = false;

    bool holds(double t) const
    {
        // For "2 ≤ t < 5" the time 2 holds through lowerIncluded and 5 does not. With neither
        // bound set, every t holds.
        return (!lower || t > *lower || (lowerIncluded && t == *lower))
               && (!upper || t < *upper || (upperIncluded && t == *upper));
    }
};

// One piece of the formula, compiled.
struct Piece {
    bool conditional = false;
    Range range;
    std::unique_ptr<mu::Parser> parser;
    // The parser keeps the address of this field, so a Piece must not move once compiled. That is
    // why the pieces live in a deque, whose emplace_back leaves existing elements in place; a
    // growing vector would move them.
    double t = 0.0; // muparser reads t from here
};

bool IsRelation(const Token &t) { return t.kind == Kind::Sign && (t.sign == '<' || t.sign == '>' || t.sign == 'L' || t.sign == 'G'); }

// "t < 3", "3 ≤ t", "2 ≤ t < 5": tokens [from, to).
std::optional<Mistake> ParseCondition(const std::vector<Token> &tok, size_t from, size_t to, int fuerPos, Range &range)
{
    // Points at the token that does not fit, or just behind the last one when the condition breaks
    // off, or behind "für" when nothing follows it. In "t für t <" the "<" has index 8, so the
    // mistake is told at character 10.
    const auto unreadable = [&](size_t at) {
        const int pos = at < to ? tok[at].pos : (to > from ? tok[to - 1].pos + tok[to - 1].length : fuerPos);
        return MistakeAt(pos, FormulaTexts::tr("die Bedingung ist nicht lesbar (etwa „t < 3“ oder „2 ≤ t < 5“)"));
    };
    // A bound: a number, signed or not.
    const auto bound = [&](size_t &k, double &value) {
        // k moves past a sign even if no number follows, so the caller's message points behind the
        // sign. Only a literal number with at most one sign counts: "pi" or "1/2" is no bound.
        double sign = 1.0;
        if (k < to && (IsSign(tok[k], '-') || IsSign(tok[k], '+'))) {
            sign = IsSign(tok[k], '-') ? -1.0 : 1.0;
            ++k;
        }
        if (k >= to || tok[k].kind != Kind::Number)
            return false;
        value = sign * tok[k].number;
        ++k;
        return true;
    };
    // t REL x, read from t's side.
    const auto limit = [&](char rel, double x, bool tOnLeft) {
        // The relation is mirrored when t stands on the right. "t < 3" gives true == true, an
        // upper bound; "3 ≤ t" gives true == false, hence a lower bound, included; "5 > t" gives
        // false == false, an upper bound again.
        const bool below = (rel == '<' || rel == 'L') == tOnLeft; // t is below x
        const bool included = rel == 'L' || rel == 'G';
        if (below) {
            range.upper = x;
            range.upperIncluded = included;
        } else {
            range.lower = x;
            range.lowerIncluded = included;
        }
    };
    size_t k = from;
    double x = 0.0;
    // Starting with t, one relation is allowed; starting with a number, a second may follow t, as
    // in "2 ≤ t < 5" or "5 ≥ t > 2".
    if (k < to && IsName(tok[k], "t")) {
        ++k;
        if (k >= to || !IsRelation(tok[k]))
            return unreadable(k);
        const char rel = tok[k++].sign;
        if (!bound(k, x))
            return unreadable(k);
        limit(rel, x, true);
    } else {
        if (!bound(k, x))
            return unreadable(k);
        if (k >= to || !IsRelation(tok[k]))
            return unreadable(k);
        const char rel = tok[k++].sign;
        if (k >= to || !IsName(tok[k], "t"))
            return unreadable(k);
        ++k;
        limit(rel, x, false);
        if (k < to) {
            if (!IsRelation(tok[k]))
                return unreadable(k);
            const char rel2 = tok[k++].sign;
            if (!bound(k, x))
                return unreadable(k);
            limit(rel2, x, true);
        }
    }
    // Anything left over makes the condition unreadable, such as the "< 5" in "t < 3 < 5".
    if (k < to)
        return unreadable(k);
    return std::nullopt;
}

// The expression of tokens [from, to) checked and handed to muparser.
std::optional<Mistake> CompileExpression(const std::vector<Token> &tok, size_t from, size_t to, int emptyPos, Piece &piece)
{
    if (from == to)
        return MistakeAt(emptyPos, FormulaTexts::tr("hier fehlt ein Ausdruck"));
    // Positions of the brackets still open, not just their number, so the message can point at the
    // innermost unclosed one.
    std::vector<int> open;
    std::string expression;
    // Tokens may have another length in muparser's text than in the typed one ("π" becomes "pi"),
    // so each token's offset is kept to lead an error position back to its token.
    std::vector<std::pair<size_t, size_t>> starts; // muparser offset, token
    for (size_t k = from; k < to; ++k) {
        const Token &t = tok[k];
        if (t.kind == Kind::Name && !IsKnownName(t.name)) {
            if (IsName(t, "sonst") || IsName(t, "für"))
                return MistakeAt(t.pos, FormulaTexts::tr("%1 steht hier falsch").arg(Quoted(t.text)));
            return MistakeAt(t.pos, FormulaTexts::tr("unbekannter Name %1").arg(Quoted(t.text)));
        }
        if (t.kind == Kind::Sign) {
            if (t.sign == '(')
                open.push_back(t.pos);
            else if (t.sign == ')') {
                if (open.empty())
                    return MistakeAt(t.pos, FormulaTexts::tr("Klammer „)“ ohne „(“"));
                open.pop_back();
            } else if (t.sign != '+' && t.sign != '-' && t.sign != '*' && t.sign != '/' && t.sign != '^')
                return MistakeAt(t.pos, FormulaTexts::tr("unerwartetes Zeichen %1").arg(Quoted(t.text)));
        }
        // Apart only where two values would run together: muparser wants a function's "(" right after its name.
        const bool value = t.kind != Kind::Sign;
        // Without the space "3e-5", scanned as 3, e, - and 5, would reach muparser as one number
        // with an exponent. With it, the missing operator is reported.
        if (value && k > from && tok[k - 1].kind != Kind::Sign)
            expression += ' ';
        // Noted after the space, so the offset is that of the token's own first character.
        starts.emplace_back(expression.size(), k);
        switch (t.kind) {
        // 17 significant digits are enough for muparser to get the same double back.
        case Kind::Number: expression += QString::number(t.number, 'g', 17).toStdString(); break;
        case Kind::Name: expression += t.name.toStdString(); break;
        // "/" is handed over as "%", so that Divide runs instead of muparser's own division.
        case Kind::Sign: expression += t.sign == '/' ? '%' : t.sign; break;
        }
    }
    if (!open.empty())
        return MistakeAt(open.back(), FormulaTexts::tr("Klammer fehlt"));

    piece.parser = std::make_unique<mu::Parser>();
    mu::Parser &p = *piece.parser;
    try {
        // Clearing comes before defining; the other way round it would drop our own functions and
        // constants too.
        p.ClearFun();
        p.ClearConst();
        p.ClearPostfixOprt();
        p.EnableOptimizer(false); // every division at its time, so a division by 0 is told as one
        for (const Function &f : Functions)
            p.DefineFun(f.name, f.f);
        p.DefineConst("pi", M_PI);
        p.DefineConst("e", M_E);
        // Same rank as multiplication and grouped from the left, as "/" is: 8/4/2 is 1 and 8/2*3
        // is 12.
        p.DefineOprt("%", Divide, mu::prMUL_DIV, mu::oaLEFT);
        p.DefineVar("t", &piece.t);
        p.SetExpr(expression);
        // A trial run at t = 0 whose value is ignored. "1/t" passes here although it divides by 0;
        // whether that matters depends on the times given to EvaluateFormula.
        piece.t = 0.0;
        p.Eval(); // reads the expression: its mistakes come here
    } catch (const mu::Parser::exception_type &e) {
        // The token muparser points at, or the end of the expression.
        const size_t at = size_t(std::max(0, int(e.GetPos())));
        // The offsets rise, so the last one not beyond the error is the token it lies in.
        // "2*sin(t)" has the offsets 0, 1, 2, 5, 6 and 7; an error at 4 belongs to "sin".
        size_t which = to;
        for (const auto &[offset, k] : starts)
            if (offset <= at)
                which = k;
        // An expression that breaks off, such as "2*", is reported just behind its last token,
        // since no token itself is to blame.
        if (e.GetCode() == mu::ecUNEXPECTED_EOF || at >= expression.size() || which == to)
            return MistakeAt(tok[to - 1].pos + tok[to - 1].length, FormulaTexts::tr("hier fehlt noch ein Teil der Formel"));
        const Token &t = tok[which];
        if (e.GetCode() == mu::ecTOO_MANY_PARAMS || e.GetCode() == mu::ecTOO_FEW_PARAMS)
            return MistakeAt(t.pos, FormulaTexts::tr("%1 nimmt genau einen Wert in Klammern").arg(Quoted(t.text)));
        if (t.kind == Kind::Name && IsFunction(t.name))
            return MistakeAt(t.pos, FormulaTexts::tr("nach %1 fehlt „(“").arg(Quoted(t.text)));
        return MistakeAt(t.pos, FormulaTexts::tr("%1 steht hier falsch").arg(Quoted(t.text)));
    }
    return std::nullopt;
}

// The whole formula compiled into its pieces.
std::optional<Mistake> Compile(const QString &text, std::deque<Piece> &pieces)
{
    // Checked before scanning, so an overlong text costs no further work.
    if (text.size() > MaxFormulaLength)
        return Mistake{0, FormulaTexts::tr("Die Formel ist zu lang (mehr als %1 Zeichen).").arg(MaxFormulaLength)};
    std::vector<Token> tok;
    if (auto mistake = Scan(text, tok))
        return mistake;
    std::optional<DiagramId> named;
    // The prefix is only skipped here; MotionFromFormula checks whether its letter fits the
    // diagram.
    size_t k = size_t(NamePrefix(tok, named));
    // True for an empty or blank text and for "s(t) =" with nothing behind it.
    if (k == tok.size())
        return Mistake{0, FormulaTexts::tr("Die Formel ist leer.")};
    int pieceStart = k < tok.size() ? tok[k].pos : 0;
    // One round for each piece up to the next ";". In "2*t für t < 3; 6 sonst" the first has k =
    // 0, end = 7 and exprEnd = 3; the second has k = 8, end = 10 and exprEnd = 9.
    while (k < tok.size()) {
        size_t end = k;
        while (end < tok.size() && !IsSign(tok[end], ';'))
            ++end;
        // A piece without a condition holds for every t, so a later one could never be chosen.
        if (!pieces.empty() && !pieces.back().conditional)
            return MistakeAt(pieceStart, FormulaTexts::tr("nach einem Abschnitt ohne Bedingung gilt keiner mehr"));
        pieces.emplace_back();
        Piece &piece = pieces.back();
        size_t fuer = k;
        while (fuer < end && !IsName(tok[fuer], "für"))
            ++fuer;
        size_t exprEnd = fuer;
        if (fuer < end) {
            piece.conditional = true;
            if (auto mistake = ParseCondition(tok, fuer + 1, end, tok[fuer].pos + tok[fuer].length, piece.range))
                return mistake;
        } else if (end > k && IsName(tok[end - 1], "sonst")) {
            // "sonst" is only cut off; the piece stays unconditional, so "6 sonst" and "6" compile
            // alike.
            exprEnd = end - 1;
        }
        // Where a missing expression is reported: at the "für", "sonst" or ";" standing in its
        // place, or at the end of the text.
        const int emptyPos = exprEnd < tok.size() ? tok[exprEnd].pos : int(text.size());
        if (auto mistake = CompileExpression(tok, k, exprEnd, k < exprEnd ? tok[k].pos : emptyPos, piece))
            return mistake;
        // Steps over the ";". If it was the last token the loop ends, so one ";" after the final
        // piece is accepted.
        k = end < tok.size() ? end + 1 : end;
        pieceStart = k < tok.size() ? tok[k].pos : int(text.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<DiagramId> FormulaNames(const QString &text)
{
    // Works on the raw text without scanning it, so the letter is found even when the rest of the
    // formula has mistakes.
    static const QRegularExpression prefix(QStringLiteral("^\\s*([sva])\\s*\\(\\s*t\\s*\\)\\s*="));
    const QRegularExpressionMatch match = prefix.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    for (const DiagramRule &rule : DiagramRules())
        if (match.captured(1) == QLatin1String(rule.letter))
            return rule.id;
    return std::nullopt;
}

FormulaValues EvaluateFormula(const QString &text, const std::vector<double> &times)
{
    FormulaValues result;
    std::deque<Piece> pieces;
    // Starts from a fresh result, so a refusal at a later time does not hand out the values
    // already computed.
    const auto fail = [&](const Mistake &m) {
        result = FormulaValues{};
        result.message = m.message;
        result.position = m.position;
        return result;
    };
    if (auto mistake = Compile(text, pieces))
        return fail(*mistake);
    result.values.reserve(times.size());
    for (const double t : times) {
        Piece *piece = nullptr;
        // The first piece that holds wins: with "1 für t < 3; 2 für t < 5" the time 2 gives 1.
        for (Piece &p : pieces)
            if (!p.conditional || p.range.holds(t)) {
                piece = &p;
                break;
            }
        if (!piece)
            return fail(Mistake{0, FormulaTexts::tr("Für t = %1 s gilt keiner der Abschnitte.").arg(GermanNumber(t))});
        // The parser reads t from this field at Eval. The flag must be cleared each time, as it
        // outlasts a call and the trial run may have set it.
        piece->t = t;
        t_dividedByZero = false;
        double value = 0.0;
        try {
            value = piece->parser->Eval();
        } catch (const mu::Parser::exception_type &) {
            // An error during evaluation is treated like a value that is not finite and gets its
            // message below.
            value = std::numeric_limits<double>::quiet_NaN();
        }
        if (!std::isfinite(value)) {
            if (t_dividedByZero)
                return fail(Mistake{0, FormulaTexts::tr("Division durch 0 bei t = %1 s").arg(GermanNumber(t))});
            return fail(Mistake{0, FormulaTexts::tr("Wert nicht endlich bei t = %1 s").arg(GermanNumber(t))});
        }
        // The limit is float's largest value, about 3.4e38, not double's: 10^39 is finite here but
        // refused.
        if (std::fabs(value) > double(std::numeric_limits<float>::max()))
            return fail(Mistake{0, FormulaTexts::tr("Wert zu groß bei t = %1 s").arg(GermanNumber(t))});
        result.values.push_back(value);
    }
    // Reached only when every time has its value, so values matches times index for index. With no
    // times the result is ok and empty.
    result.ok = true;
    return result;
}

FormulaMotion MotionFromFormula(DiagramId id, const QString &text, const Curves &start, float duration)
{
    FormulaMotion result;
    const DiagramRule &rule = RuleOf(id);
    // A formula without a letter in front is taken as meant for id; only a different letter is
    // refused.
    const std::optional<DiagramId> named = FormulaNames(text);
    if (named && *named != id) {
        result.position = 1;
        result.message = At(1, FormulaTexts::tr("die Formel ist für %1(t), hier ist %2(t) gefragt")
                                   .arg(QLatin1String(RuleOf(*named).letter), QLatin1String(rule.letter)));
        return result;
    }
    std::vector<double> times(SampleCount);
    for (int i = 0; i < SampleCount; ++i)
        times[size_t(i)] = SampleTime(i, duration);
    const FormulaValues values = EvaluateFormula(text, times);
    if (!values.ok) {
        result.message = values.message;
        result.position = values.position;
        return result;
    }
    MotionRecord m;
    // The record first takes all three curves of start; the loop below then overwrites the whole
    // curve that rule.curve points to.
    m.sCurve = start.s;
    m.vCurve = start.v;
    m.aCurve = start.a;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);
    for (int i = 0; i < SampleCount; ++i)
        (m.*rule.curve)[i] = StoreSample(values.values[size_t(i)]);
    // Runs only after the formula's curve is complete, and the result is copied out of the record
    // after it.
    rule.derive(m);
    result.ok = true;
    result.curves = CurvesOf(m);
    return result;
}

// Writes the pieces in the form Compile reads, in the order given. A piece without bounds must
// therefore come last, or Compile refuses the text. A single one stays bare, without "sonst".
QString PiecesText(const std::vector<FormulaPiece> &pieces)
{
    QStringList parts;
    for (const FormulaPiece &p : pieces) {
        QString part = p.expression.trimmed();
        // The lower bound is included and the upper is not, so adjoining pieces share a bound
        // without overlapping: with 0 to 2 and 2 to 5, the time 2 belongs to the second.
        if (p.from && p.to)
            part += QStringLiteral(" für %1 ≤ t < %2").arg(GermanNumber(*p.from, 15), GermanNumber(*p.to, 15));
        else if (p.from)
            part += QStringLiteral(" für t ≥ %1").arg(GermanNumber(*p.from, 15));
        else if (p.to)
            part += QStringLiteral(" für t < %1").arg(GermanNumber(*p.to, 15));
        else if (pieces.size() > 1)
            part += QStringLiteral(" sonst");
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

StartValue StartValueFromText(DiagramId id, const QString &text)
{
    const DiagramRule &rule = RuleOf(id);
    StartValue result;
    if (text.size() > MaxFormulaLength) {
        result.message = FormulaTexts::tr("Die Formel ist zu lang (mehr als %1 Zeichen).").arg(MaxFormulaLength);
        return result;
    }
    // The letter in front and the unit at the end are blanked out, so every
    // place in the rest is still its place in the text typed.
    QString rest = text;
    // Accepts "v =", "v0 =" and "v₀ =", with spaces between the parts.
    static const QRegularExpression front(QStringLiteral("^\\s*([sva])\\s*(₀|0)?\\s*="));
    const QRegularExpressionMatch named = front.match(rest);
    if (named.hasMatch()) {
        if (named.captured(1) != QLatin1String(rule.letter)) {
            result.position = named.capturedStart(1) + 1;
            result.message = At(result.position, FormulaTexts::tr("der Startwert ist für %1, hier ist %2 gefragt")
                                                      .arg(named.captured(1), QLatin1String(rule.letter)));
            return result;
        }
        rest.replace(0, named.capturedLength(), QString(named.capturedLength(), QLatin1Char(' ')));
    }
    double factor = 1.0;
    QStringList units{QString::fromUtf8(rule.unit)};
    // A unit ending in ² may also be typed with "^2".
    if (units[0].endsWith(QChar(0x00B2)))
        units << units[0].chopped(1) + QStringLiteral("^2");
    if (id == DiagramV)
        units << QStringLiteral("km/h");
    for (const QString &unit : units) {
        // The unit must follow white space or directly a digit, so letters ending some other word
        // are not taken for it. The digit is only looked at and not blanked. Escaping matters
        // because "^" has a meaning of its own in a pattern.
        const QRegularExpression back(QStringLiteral("\\s%1\\s*$|(?<=[0-9])%1\\s*$").arg(QRegularExpression::escape(unit)));
        const QRegularExpressionMatch m = back.match(rest);
        if (m.hasMatch()) {
            rest.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
            // 36 km/h becomes 36 / 3.6 = 10.
            if (unit == QLatin1String("km/h"))
                factor = 1.0 / 3.6;
            break;
        }
    }
    // Also reached when only a letter or a unit was typed, since both are blanks by now.
    if (rest.trimmed().isEmpty()) {
        result.message = FormulaTexts::tr("Es fehlt der Startwert.");
        return result;
    }
    std::vector<Token> tokens;
    // Scan returns nothing on success. If it finds a mistake, this check is skipped and
    // EvaluateFormula below reports it. Without the check "3*t" would quietly be evaluated at t =
    // 0 and give 0.
    if (!Scan(rest, tokens))
        for (const Token &tok : tokens)
            if (IsName(tok, "t")) {
                const Mistake m = MistakeAt(tok.pos, FormulaTexts::tr("ein Startwert hängt nicht von t ab"));
                result.message = m.message;
                result.position = m.position;
                return result;
            }
    // A start value may be an expression such as "2*pi". It is evaluated at the single time 0, so
    // values[0] exists whenever the result is ok.
    const FormulaValues values = EvaluateFormula(rest, {0.0});
    if (!values.ok) {
        result.message = values.message;
        result.position = values.position;
        return result;
    }
    result.ok = true;
    result.value = values.values[0] * factor;
    return result;
}
