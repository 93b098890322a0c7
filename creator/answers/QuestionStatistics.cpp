/*
 * Works out the figures from a table of ones and zeros, one row a page and one column a question,
 * filled by comparing each page's letters with the key. ComputeClassStatistics sums each row into
 * a page total, then hands the table and the totals to QuestionFigures for each question. The
 * reliability comes last, because it needs the variances of all the questions added up. Nothing is
 * kept between calls.
 */
#include "creator/answers/QuestionStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Over ones and zeros this equals share * (1 - share), the short form used for the questions in
// ComputeClassStatistics, so the two can be divided by each other.
double Variance(const std::vector<double>& values)
{
    const double mean = Mean(values);
    double sum = 0;
    for (double value : values)
        sum += (value - mean) * (value - mean);
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Both lists must have the same length. For x = {1, 0} and y = {2, 1} the covariance and the
// spread are both 0.25, which gives 1. Empty lists have a spread of 0 and so give none.
std::optional<double> Correlation(const std::vector<double>& x, const std::vector<double>& y)
{
    const double meanX = Mean(x);
    const double meanY = Mean(y);
    double covariance = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        covariance += (x[i] - meanX) * (y[i] - meanY);
    covariance /= static_cast<double>(x.size());
    const double spread = std::sqrt(Variance(x) * Variance(y));
    if (spread == 0)
        return std::nullopt;
    return covariance / spread;
}

// One row a page, one column a question: 1 where the page's answer is the key's.
std::vector<std::vector<double>> RightAnswers(const AnswersTable& table, const std::vector<std::string>& key)
{
    std::vector<std::vector<double>> right(table.pages.size(), std::vector<double>(key.size()));
    for (std::size_t p = 0; p < table.pages.size(); ++p) {
        // The strings are compared whole: for the key BD a page with only B gets 0, and the
        // letters must stand in the same order on both sides. An empty key is matched by a blank
        // answer.
        for (std::size_t q = 0; q < key.size(); ++q)
            right[p][q] = ChosenLetters(table.pages[p], static_cast<int>(q)) == key[q] ? 1 : 0;
    }
    return right;
}

QuestionStatistics QuestionFigures(const AnswersTable& table, const std::vector<std::vector<double>>& right,
    const std::vector<double>& totals, const std::string& key, std::size_t question, int answerCount)
{
    QuestionStatistics figures;
    figures.key = key;
    figures.choices.assign(static_cast<std::size_t>(answerCount), 0);
    std::vector<double> item;
    std::vector<double> rest;
    for (std::size_t p = 0; p < table.pages.size(); ++p) {
        const std::string chosen = ChosenLetters(table.pages[p], static_cast<int>(question));
        if (chosen.empty())
            ++figures.blank;
        // A page that chose BD adds one to both B and D, so the choices can add up to more than
        // the pages. Characters outside the question's boxes are passed over.
        for (const char letter : chosen) {
            const int box = letter - 'A';
            if (box >= 0 && box < answerCount)
                ++figures.choices[static_cast<std::size_t>(box)];
        }
        item.push_back(right[p][question]);
        // A page with 7 right answers, this one among them, gives 1 to the item and 6 to the rest.
        rest.push_back(totals[p] - right[p][question]);
    }
    figures.right = static_cast<int>(std::count(item.begin(), item.end(), 1.0));
    figures.difficulty = item.empty() ? 0 : static_cast<double>(figures.right) / static_cast<double>(item.size());
    figures.discrimination = Correlation(item, rest);
    // The second test is needed because a question nobody got right is the same on every page and
    // so has no discrimination to be negative.
    figures.suspicious = (figures.discrimination && *figures.discrimination < 0) || (!item.empty() && figures.right == 0);
    return figures;
}

} // namespace

std::string ChosenLetters(const AnsweredPage& page, int question)
{
    const auto q = static_cast<std::size_t>(question);
    // An empty settled answer means that none was settled, and kNoBox that the page was settled as
    // blank. A question past the end of both lists counts as blank.
    if (q < page.settledAnswers.size() && !page.settledAnswers[q].empty())
        return page.settledAnswers[q] == AnswersFile::kNoBox ? std::string() : page.settledAnswers[q];
    std::string letters = q < page.answers.size() ? page.answers[q] : std::string();
    // Only the question marks go: "B?" becomes "B", and "?" alone becomes a blank.
    std::erase(letters, '?');
    return letters;
}

ClassStatistics ComputeClassStatistics(const AnswersTable& table, const std::vector<std::string>& key, int answerCount)
{
    ClassStatistics statistics;
    statistics.pageCount = static_cast<int>(table.pages.size());
    const std::vector<std::vector<double>> right = RightAnswers(table, key);
    std::vector<double> totals;
    for (const auto& page : right)
        totals.push_back(Mean(page) * static_cast<double>(page.size()));
    double itemVariances = 0;
    for (std::size_t q = 0; q < key.size(); ++q) {
        statistics.questions.push_back(QuestionFigures(table, right, totals, key[q], q, answerCount));
        const double share = statistics.questions.back().difficulty;
        itemVariances += share * (1 - share);
    }
    const double k = static_cast<double>(key.size());
    const double totalVariance = Variance(totals);
    // Both tests keep the divisors from being zero. With two questions and two pages, one all
    // right and one all wrong, the shares are 0.5, itemVariances is 0.5 and totalVariance is 1, so
    // the reliability is 2 / 1 * (1 - 0.5) = 1.
    if (key.size() >= 2 && totalVariance > 0)
        statistics.reliability = k / (k - 1) * (1 - itemVariances / totalVariance);
    return statistics;
}
