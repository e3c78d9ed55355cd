// The suggestion endpoints against a fake language model on a loopback port: the answer
// forms the screens read, invented numbers, the model's failures, request limits, and a log
// that never holds a teacher's text.
#include "oneri.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "canli.h"
#include "gecici.h"
#include "secenekler.h"
#include "sunucu.h"

using namespace pelmira::servis;
using nlohmann::json;
namespace net = boost::asio;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

namespace {

// A chat-completions server that answers from a script and remembers what it was sent.
class FakeModel {
  public:
    // What to do with one request: a reply body with its status, or one of the failures.
    struct Act {
        // The default kind makes a plain Act a normal 200 reply. serve() writes no HTTP response
        // at all for garbage, close and hang, and ignores `content` and `code` for them.
        enum Kind { answer, status, garbage, close, hang } kind = answer;
        std::string content;  // the assistant's message, or the raw body for `status`
        // Read only for `status`. An `answer` keeps the 200 that serve() starts from.
        unsigned code = 200;
    };
    static Act says(std::string content) { return {Act::answer, std::move(content), 200}; }

    // Port 0 lets the system pick a free port, and url() reads it back. The acceptor is already
    // listening before the thread starts, so an early connection simply queues. The thread is
    // started in the body because loop() uses members declared after thread_, which must exist by
    // then.
    FakeModel() : acceptor_(ioc_, {net::ip::make_address("127.0.0.1"), 0}) {
        thread_ = std::thread([this] { loop(); });
    }
    // accept() blocks, so the flag is set first and a throwaway connection then makes accept()
    // return and loop() see it. The join comes before the members go, because the thread uses
    // them. A `hang` still in progress ends only when its client closes.
    ~FakeModel() {
        stopping_ = true;
        boost::system::error_code ec;
        tcp::socket wake(ioc_);
        wake.connect(acceptor_.local_endpoint(), ec);
        thread_.join();
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) +
               "/v1/chat/completions";
    }
    // Replaces whatever is left of the earlier script. The record in received_ is kept, so counts
    // run on across several scripts in one test.
    void script(std::vector<Act> acts) {
        std::lock_guard<std::mutex> l(m_);
        acts_ = std::move(acts);
    }
    // Returns a copy taken under the lock, so a test can look through it while the server thread
    // goes on adding.
    std::vector<json> received() {
        std::lock_guard<std::mutex> l(m_);
        return received_;
    }
    // Everything the model was told, system and user messages together.
    std::string prompts() {
        // Expects every request so far to be JSON with text in `content`; anything else makes the
        // json access throw and the test fail.
        std::string all;
        for (auto& r : received())
            for (auto& m : r["messages"]) all += m["content"].get<std::string>() + "\n";
        return all;
    }
    // The predicate also covers a request that came in before the call. There is no time limit, so
    // call it only when the n-th request is sure to arrive.
    void waitForRequests(std::size_t n) {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return received_.size() >= n; });
    }

  private:
    void loop() {
        // One connection is served at a time, on this thread. While an act hangs, later
        // connections wait in the listen queue and are not recorded.
        for (;;) {
            tcp::socket s(ioc_);
            boost::system::error_code ec;
            acceptor_.accept(s, ec);
            // Tested before the error code, because the destructor's wake-up may end accept()
            // either way.
            if (stopping_) return;
            if (ec) continue;
            serve(std::move(s));
        }
    }
    // Owns the socket, so each return closes the connection: one request per connection, no
    // keep-alive.
    void serve(tcp::socket s) {
        boost::beast::flat_buffer buf;
        http::request<http::string_body> req;
        boost::system::error_code ec;
        http::read(s, buf, req, ec);
        // A connection that brings no full request is neither recorded nor uses up an act.
        if (ec) return;
        Act act;
        {
            std::lock_guard<std::mutex> l(m_);
            // Parsing without exceptions stores a discarded value for a body that is not JSON. A
            // throw on this thread would end the whole test program.
            received_.push_back(json::parse(req.body(), nullptr, false));
            // Recording the request and taking its act happen under one lock, so the n-th request
            // after script() gets the n-th act. Once the script runs out, the model says an empty
            // object.
            if (!acts_.empty()) {
                act = acts_.front();
                acts_.erase(acts_.begin());
            } else {
                act = says("{}");
            }
        }
        // Sent before the act is carried out, so waitForRequests() returns while a `hang` is still
        // holding its connection.
        cv_.notify_all();
        if (act.kind == Act::hang) {
            // Silent until the service gives up and closes its end.
            char c;
            // Blocks until the client sends a byte or closes; the error code takes the close
            // without throwing.
            s.read_some(net::buffer(&c, 1), ec);
            return;
        }
        if (act.kind == Act::close) return;
        if (act.kind == Act::garbage) {
            // There is no HTTP status line here, so the client's parser has to fail, unlike
            // `close`, where it gets no bytes.
            net::write(s, net::buffer(std::string("bu bir HTTP yanıtı değil\r\n\r\n")), ec);
            return;
        }
        http::response<http::string_body> res{http::status::ok, 11};
        res.set(http::field::content_type, "application/json");
        if (act.kind == Act::status) {
            // The raw body goes out without the chat envelope, so a test can imitate a server's
            // own error reply.
            res.result(act.code);
            res.body() = act.content;
        } else {
            // Puts the text where a chat-completions client looks, choices[0].message.content. The
            // extra pair of braces makes `choices` an array of one object; with one pair fewer the
            // json library would build an object.
            res.body() = json{{"choices",
                               {{{"message", {{"role", "assistant"}, {"content", act.content}}}}}}}
                             .dump();
        }
        // Sets Content-Length from the body, so it must come after the body is filled in.
        res.prepare_payload();
        http::write(s, res, ec);
    }

    // Declared before the acceptor, which is built on it and must be destroyed first.
    net::io_context ioc_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    // Written by the destroying thread and read by the server thread without the mutex, hence
    // atomic.
    std::atomic<bool> stopping_{false};
    // Guards acts_ and received_, which the test thread and the server thread share.
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<Act> acts_;
    std::vector<json> received_;
};

// Each test gets its own fake model, database file and service, so scripts, records and address
// counts do not carry over between tests.
class Suggest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cryptoInit());
        url_ = "sqlite:" + (dir_ / "s.db").string();
        openDb(url_)->migrate();
        // The fake is a member and has been listening since construction, so its port is known
        // here.
        cfg_.model.url = model_.url();
        // Long enough for a loopback reply, and short enough that the tests with a `hang` act end
        // in about a second and a half.
        cfg_.model.timeout = std::chrono::milliseconds(1500);
    }
    void TearDown() override { svc_.reset(); }
    // The service is built on first use, so a test can still change cfg_ before its first request.
    // A later change to cfg_ needs svc_.reset() first, so that the next call builds a new service.
    // Creation is not locked: call it once before starting other threads.
    Service& svc() {
        if (!svc_) {
            auto url = url_;
            svc_ = std::make_unique<Service>(
                cfg_, [url] { return openDb(url); }, [] { return std::int64_t(1800000000000); });
        }
        return *svc_;
    }
    // Goes straight into handle() with no socket between, so `status`, the headers and `internal`
    // can be read from the reply itself.
    ApiReply post(const std::string& path, const std::string& body,
                  const std::string& type = "application/json") {
        ApiRequest r;
        r.method = "POST";
        r.target = path;
        r.body = body;
        // The same address for each request sent this way, which is what lets the per-address
        // limit count them together.
        r.remote = "10.1.2.3";
        r.headers = {{"Content-Type", type}, {"Origin", "http://127.0.0.1:47441"}};
        return svc().handle(r);
    }
    // A body that is not JSON becomes a discarded value, which equals none of the expected
    // objects, so the comparison fails instead of the parse throwing.
    static json body(const ApiReply& r) { return json::parse(r.body, nullptr, false); }

    FakeModel model_;
    Config cfg_;
    std::string url_;
    test::TempDir tmp_{"servis-oneri"};
    // Initialised from tmp_, so it has to stay below it.
    const std::filesystem::path dir_ = tmp_.path();
    std::unique_ptr<Service> svc_;
};

// One empty list field, one empty text area and one field already filled (`dolu`), so a single
// request shows both value shapes and the field that must be left alone.
const char* const kEvrak = R"({"baslik":"Sınıf Rehber Öğretmeni Yıl Sonu Raporu","kat":"Rehberlik",
  "alanlar":[{"k":"yapilan","l":"Yapılan rehberlik etkinlikleri","type":"list","dolu":false},
             {"k":"sorun","l":"Gözlenen genel sorunlar","type":"area","dolu":false},
             {"k":"veli","l":"Veli görüşmeleri ve toplantılar","type":"list","dolu":true}],
  "baglam":{"donem":"2. dönem","ay":"Haziran"}})";

// Mixes both question types and two option counts. The scripted answer gives the first question
// six options where four are asked, and has nothing for the third.
const char* const kSinav = R"({"ders":"Matematik","sinif":"7","sorular":[
  {"tip":"test","secenek":4,"kazanim":"M.7.1.1. Tam sayılarla toplama yapar.","unite":"Sayılar"},
  {"tip":"klasik","secenek":4,"kazanim":"M.7.1.2. Problemi çözer.","unite":"Sayılar"},
  {"tip":"test","secenek":5,"kazanim":"M.7.2.1. Oran kurar.","unite":"Oran"}]})";

// Two outcomes, so 1 and 2 are the numbers a criterion can refer to.
const char* const kPerformans =
    R"({"ders":"Müzik","sinif":"6","kazanimlar":["MÜZ.6.1.1. Şarkı söyler.","MÜZ.6.1.2. Ritim tutar."]})";

// Each endpoint gives the form its screen reads, whatever extra or misshapen members, code
// fences or thinking the model wrapped around it.
TEST_F(Suggest, EachEndpointAnswersTheFormItsScreenReads) {
    // Four acts for the four posts below, in the same order; moving a post means moving its act.
    model_.script({
        FakeModel::says("```json\n{\"degerler\":{\"yapilan\":[\"- Sınıf rehberlik etkinlikleri "
                        "yapıldı.\",\"3 veli toplantısı düzenlendi.\",7],\"sorun\":[\"Devamsızlık "
                        "arttı.\",\"Ödev teslimi azaldı.\"],\"veli\":[\"yazılmamalı\"],\"baska\":"
                        "\"x\"}}\n```"),
        FakeModel::says(
            "<think>{tasarı}</think>Elbette: {\"tur\":\"tutanak\",\"baslik\":\"{OKUL} "
            "ZÜMRE TUTANAĞI\",\"bolumler\":[{\"baslik\":\"Gündem\",\"maddeler\":[\"2026 "
            "yılında 47 öğrenci\",\"12 şube\",\"\"]},\"bozuk\"],\"gizli\":true,"
            "\"dagitim\":{\"gereği\":[\"İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE\"]}} İyi çalışmalar."),
        FakeModel::says(R"({"sorular":[
          {"metin":"-3 + 5 işleminin sonucu kaçtır? Bilgi için 05321234567","sec":["A) 2","B) -2","C) 8","D) -8","E) 0","F) 1"],"dogru":"a"},
          {"metin":"Bir problemi çözünüz.","cevap":"12"}]})"),
        FakeModel::says(
            R"({"baslik":"Ritim çalışması","amac":"Ritim tutma","yonerge":"• Dinle\n• Tekrarla\n",
          "sure":"2 ders saati","malzeme":"Def","olcutler":[
          {"olcut":"Ritim","kazanim_no":9,"d4":"Tam","d3":"Çoğu","d2":"Kısmen","d1":"Henüz"},
          {"kazanim_no":1,"d4":"ölçütsüz satır"},
          {"olcut":"Şarkı","kazanim_no":"1","d4":"a"}]})"),
    });

    auto evrak = post("/api/evrak/oner", kEvrak);
    ASSERT_EQ(evrak.status, 200u) << evrak.body;
    // The bullet is stripped, and 3 and the bare number 7 are blanked because the request has
    // neither. `veli` was already filled and `baska` was never asked for, so both are dropped.
    // `sorun` is a text area, so its two items are joined by a line break.
    EXPECT_EQ(body(evrak), json::parse(R"({"degerler":{
        "yapilan":["Sınıf rehberlik etkinlikleri yapıldı.","…… veli toplantısı düzenlendi.","……"],
        "sorun":"Devamsızlık arttı.\nÖdev teslimi azaldı."}})"));
    EXPECT_EQ(evrak.header("access-control-allow-origin"), "http://127.0.0.1:47441");

    auto benzer = post("/api/belge/benzer",
                       R"({"metin":"Okulumuzda 12 şube var. Gündem ve kararlar.","acik":[]})");
    ASSERT_EQ(benzer.status, 200u) << benzer.body;
    // 12 is in the sample and stays, 47 is not and is blanked, while 2026 stays although the
    // sample lacks it. The braces inside the thinking are passed over, the empty item, the "bozuk"
    // section and `gizli` are dropped, `gereği` is read as `geregi`, and the missing `bilgi`
    // becomes an empty list.
    EXPECT_EQ(body(benzer), json::parse(R"({"tur":"tutanak","baslik":"{OKUL} ZÜMRE TUTANAĞI",
        "bolumler":[{"baslik":"Gündem","maddeler":["2026 yılında …… öğrenci","12 şube"]}],
        "dagitim":{"geregi":["İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE"],"bilgi":[]}})"));

    // Three asked, two answered: the third place stays empty; options are cut to the count,
    // their letters taken off; small numbers are the question's own, a phone is not.
    auto sinav = post("/api/sinav/oner", kSinav);
    ASSERT_EQ(sinav.status, 200u) << sinav.body;
    // Item one asks for 4 options, so "E) 0" and "F) 1" go, and the answer "a" becomes "A". The
    // eleven-digit run is blanked, but 3 and 5 stay although the request never mentions them as a
    // sum.
    EXPECT_EQ(body(sinav), json::parse(R"({"sorular":[
        {"metin":"-3 + 5 işleminin sonucu kaçtır? Bilgi için ……","sec":["2","-2","8","-8"],"dogru":"A"},
        {"metin":"Bir problemi çözünüz.","cevap":"12"},
        {}]})"));

    auto perf = post("/api/sinav/performans", kPerformans);
    ASSERT_EQ(perf.status, 200u) << perf.body;
    // The bulleted string becomes a list of two steps. Outcome number 9 is outside the two that
    // were sent and comes back as 1, and the text "1" becomes a number. The row without `olcut` is
    // dropped, and missing level texts are filled with empty strings.
    EXPECT_EQ(body(perf), json::parse(R"({"baslik":"Ritim çalışması","amac":"Ritim tutma",
        "yonerge":["Dinle","Tekrarla"],"sure":"2 ders saati","malzeme":"Def","olcutler":[
        {"olcut":"Ritim","kazanim_no":1,"d4":"Tam","d3":"Çoğu","d2":"Kısmen","d1":"Henüz"},
        {"olcut":"Şarkı","kazanim_no":1,"d4":"a","d3":"","d2":"","d1":""}]})"));

    // What the model was asked: JSON output, the fixed rules, only the empty fields.
    auto sent = model_.received();
    // Exactly one request per post, so sent[0] is the form request checked below.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]["response_format"]["type"], "json_object");
    // The fixture sets no model name, so this is the default from Config.
    EXPECT_EQ(sent[0]["model"], "yerel");
    std::string first = sent[0]["messages"][1]["content"];
    EXPECT_NE(first.find("yapilan"), std::string::npos);
    // Searched with its quotes, to find the field's key and not just the same letters inside a
    // label.
    EXPECT_EQ(first.find("\"veli\""), std::string::npos);
    EXPECT_NE(sent[0]["messages"][0]["content"].get<std::string>().find("uydurma"),
              std::string::npos);
}

TEST_F(Suggest, AnExamSampleComesBackAsAnExam) {
    // `secenek` arrives as the text "5" and is expected as a number. It also cuts the six options
    // to five, and "B" still points at the second one. The question with an empty `metin` and the
    // bare string are dropped, and the missing `kazanim` becomes an empty string.
    model_.script({FakeModel::says(R"({"tur":"sinav","ders":"Türkçe","sinif":"7","secenek":"5",
        "sorular":[{"tip":"test","metin":"Hangisi sıfattır?","secenekler":["koşmak","güzel","ev","ile","ve","fazla"],"dogru":"B","kazanim":"T.7.1"},
                   {"tip":"klasik","metin":"Bir paragraf yazınız.","cevap":"Serbest"},
                   {"tip":"test","metin":"","secenekler":["a"]}, "bozuk"]})")});
    auto r = post("/api/belge/benzer",
                  R"({"metin":"1. Aşağıdakilerden hangisi sıfattır? A, B, C, D, E seçenekleri"})");
    ASSERT_EQ(r.status, 200u) << r.body;
    EXPECT_EQ(body(r),
              json::parse(R"({"tur":"sinav","ders":"Türkçe","sinif":"7","secenek":5,"sorular":[
        {"tip":"test","metin":"Hangisi sıfattır?","kazanim":"T.7.1","secenekler":["koşmak","güzel","ev","ile","ve"],"dogru":"B"},
        {"tip":"klasik","metin":"Bir paragraf yazınız.","kazanim":"","cevap":"Serbest"}]})"));
}

// A client that sends a raw sample (an older page, a script) gets it masked here: nothing
// planted reaches the model except what the teacher opened on purpose.
TEST_F(Suggest, ASampleIsMaskedAgainBeforeTheModelSeesIt) {
    model_.script({FakeModel::says(R"({"tur":"tutanak","baslik":"TUTANAK","bolumler":[]})")});
    json req = {{"metin",
                 "ZÜMRE TOPLANTI TUTANAĞI\nKatılanlar: Gülsüm Ateşoğlu, Kadir Şen, Deniz Aksoy\n"
                 "Öğrencimiz Berat Kılınç için destek planı yapıldı. Okul numarası: 1457\n"
                 "Veli telefonu 0533 412 87 90, e-posta veli.kilinc@eposta.com.tr, T.C. "
                 "24681357902.\nDeney saatleri görüşüldü."},
                {"acik", {"Deniz Aksoy"}}};
    auto r = post("/api/belge/benzer", req.dump());
    ASSERT_EQ(r.status, 200u) << r.body;
    std::string asked = model_.prompts();
    // An ordinary sentence has to get through, otherwise masking the whole sample would pass the
    // test too.
    EXPECT_NE(asked.find("Deney saatleri görüşüldü."), std::string::npos);
    EXPECT_NE(asked.find("Deniz Aksoy"), std::string::npos) << "opened by the teacher";
    // Name parts and pieces of the phone number are looked for separately, so a mask that hides
    // only half of a name or number fails here.
    for (std::string planted : {"Gülsüm", "Ateşoğlu", "Kadir", "Berat", "Kılınç", "1457", "0533",
                                "412 87 90", "eposta.com", "24681357902"})
        EXPECT_EQ(asked.find(planted), std::string::npos) << planted;
}

// The page and the service blank invented numbers alike: both run the shared cases.
TEST(InventedNumbers, SharedCasesWithThePage) {
    std::ifstream f(PELMIRA_FIXTURES "/uydurma-vektorler.json");
    ASSERT_TRUE(f) << "fixture missing";
    json v = json::parse(f);
    // Keeps an emptied fixture from passing with a loop that checks almost nothing.
    ASSERT_GE(v["vakalar"].size(), 10u);
    for (auto& c : v["vakalar"]) {
        std::string cevap = c["cevap"];
        // digitRuns() collects the numbers of what was sent, and blankInvented() keeps those and
        // blanks the others.
        EXPECT_EQ(blankInvented(cevap, digitRuns(c["gonderilen"])),
                  c["beklenen"].get<std::string>())
            << cevap;
    }
    // Exam content keeps short numbers and loses only long runs.
    EXPECT_EQ(blankInvented("12 + 30 = ?, ara 05551234567", {}, 7), "12 + 30 = ?, ara ……");
}

TEST(ReplyObject, FindsTheObjectAroundChatter) {
    // An empty `want` means no object can be taken: an array at the top, plain words, or an object
    // cut off midway. In the chatter row the object ends at its own closing brace, so the later
    // {şey} does no harm. An object inside the thinking must not win, although it comes first.
    struct Case {
        std::string reply;
        std::optional<json> want;
    } cases[] = {
        {R"({"a":1})", json{{"a", 1}}},
        {"```json\n{\"a\":{\"b\":[1,2]}}\n```", json{{"a", {{"b", {1, 2}}}}}},
        {"Tabii! {\"a\":1} Başka bir {şey} var mı?", json{{"a", 1}}},
        {"<think>{\"a\":0}</think>\n{\"a\":2}", json{{"a", 2}}},
        {"[1,2]", std::nullopt},
        {"yanıt yok", std::nullopt},
        {"{\"a\":", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(replyObject(c.reply), c.want) << c.reply;
}

// Every failure of the model ends in a status that is not OK and a Turkish `message`; the
// log line names the kind of fault, never a text.
TEST_F(Suggest, ModelFailuresAnswerAMessage) {
    using Act = FakeModel::Act;
    // Silence gives 504 and a broken or refused exchange 502. The last three rows are proper HTTP
    // replies whose content is unusable: no JSON at all, a field nobody asked for, and `degerler`
    // as a string.
    struct Case {
        Act act;
        unsigned status;
        const char* words;
    } cases[] = {
        {Act{Act::hang, "", 0}, 504, "zamanında yanıt vermedi"},
        {Act{Act::close, "", 0}, 502, "hata bildirdi"},
        {Act{Act::garbage, "", 0}, 502, "hata bildirdi"},
        {Act{Act::status, R"({"error":"model yüklü değil"})", 500}, 502, "hata bildirdi"},
        {FakeModel::says("Üzgünüm, bunu yapamam."), 502, "kullanılabilir bir taslak"},
        {FakeModel::says(R"({"degerler":{"yok":["x"]}})"), 502, "kullanılabilir bir taslak"},
        {FakeModel::says(R"({"degerler":"metin"})"), 502, "kullanılabilir bir taslak"},
    };
    for (auto& c : cases) {
        // A fresh script for each row, so nothing left from one failure can answer the next.
        model_.script({c.act});
        auto r = post("/api/evrak/oner", kEvrak);
        EXPECT_EQ(r.status, c.status) << c.words;
        EXPECT_NE(body(r).value("message", "").find(c.words), std::string::npos) << r.body;
        // `internal` has to explain each failure, yet must not quote the model's reply.
        EXPECT_FALSE(r.internal.empty());
        EXPECT_EQ(r.internal.find("Üzgünüm"), std::string::npos);
    }
    // A server without JSON mode refuses the request; it is asked again without it.
    model_.script({Act{Act::status, R"({"error":"response_format"})", 400},
                   FakeModel::says(R"({"degerler":{"sorun":"Genel bir gözlem."}})")});
    // One call from the page, two requests to the model: the 400 uses the first act and the repeat
    // gets the second.
    auto again = post("/api/evrak/oner", kEvrak);
    EXPECT_EQ(again.status, 200u) << again.body;
    auto sent = model_.received();
    // The record holds the requests of the loop above as well, so the repeat is found at the end
    // and not by a fixed index.
    EXPECT_FALSE(sent.back().contains("response_format"));

    // Nobody listening on the model's port.
    net::io_context io;
    // Binding to port 0 and closing again gives a port that was free a moment ago, so the
    // connection is refused.
    tcp::acceptor spare(io, {net::ip::make_address("127.0.0.1"), 0});
    cfg_.model.url = "http://127.0.0.1:" + std::to_string(spare.local_endpoint().port()) + "/v1";
    spare.close();
    // The service already in use was built with the old address; without the reset, the next post
    // would still reach the fake model.
    svc_.reset();
    auto down = post("/api/sinav/performans", kPerformans);
    EXPECT_EQ(down.status, 503u);
    EXPECT_EQ(body(down)["message"],
              "Öneri modeline ulaşılamadı. Lütfen biraz sonra yeniden deneyin.");
}

TEST_F(Suggest, RequestsAreCheckedBeforeTheModelIsAsked) {
    std::string longText;
    // This letter takes two bytes in UTF-8, so 14001 of them make 28002 bytes, one character over
    // the limit.
    for (int i = 0; i < 14001; ++i) longText += "ş";
    json tooLong = {{"metin", longText}};
    json limit = {{"metin", longText.substr(2)}};  // 14 000 characters, 28 000 bytes
    json manyOpen = {{"metin", "Bir metin."}, {"acik", std::vector<std::string>(31, "Ali")}};
    // Each row breaks one rule: text too long, blank or missing, 31 opened names or one that is no
    // string, fields that are no list, a key with a space, an unknown field type, 9 options, 7
    // outcomes or none. The 300 KiB body gets 413 instead of 400.
    struct Case {
        const char* path;
        std::string body;
        unsigned status;
    } cases[] = {
        {"/api/belge/benzer", tooLong.dump(), 400},
        {"/api/belge/benzer", manyOpen.dump(), 400},
        {"/api/belge/benzer", R"({"metin":"   "})", 400},
        {"/api/belge/benzer", R"({"metin":"Metin","acik":[1]})", 400},
        {"/api/belge/benzer", R"({"acik":[]})", 400},
        {"/api/evrak/oner", R"({"baslik":"Rapor","alanlar":"yapilan"})", 400},
        {"/api/evrak/oner", R"({"baslik":"Rapor","alanlar":[{"k":"a b","type":"list"}]})", 400},
        {"/api/evrak/oner", R"({"baslik":"Rapor","alanlar":[{"k":"a","type":"select"}]})", 400},
        {"/api/sinav/oner", R"({"ders":"Fen","sorular":[]})", 400},
        {"/api/sinav/oner", R"({"ders":"Fen","sorular":[{"tip":"test","secenek":9}]})", 400},
        {"/api/sinav/performans", R"({"ders":"Müzik","kazanimlar":["a","b","c","d","e","f","g"]})",
         400},
        {"/api/sinav/performans", R"({"ders":"Müzik","kazanimlar":[]})", 400},
        {"/api/sinav/performans", "[1]", 400},
        {"/api/sinav/performans", std::string(300 * 1024, ' '), 413},
    };
    for (auto& c : cases) {
        auto r = post(c.path, c.body);
        EXPECT_EQ(r.status, c.status) << c.path << " " << c.body.substr(0, 80);
        EXPECT_FALSE(body(r).value("message", "").empty()) << r.body;
    }
    // The body is a good one, so only the content type can cause the refusal.
    EXPECT_EQ(post("/api/sinav/oner", kSinav, "text/plain").status, 415u);
    // Must stay ahead of the accepted requests below, since the record is never cleared.
    EXPECT_TRUE(model_.received().empty());

    // Characters are counted, not bytes; a form whose fields are all filled asks nothing.
    model_.script({FakeModel::says(R"({"tur":"diger","baslik":"Taslak","bolumler":[]})")});
    EXPECT_EQ(post("/api/belge/benzer", limit.dump()).status, 200u);
    auto full =
        post("/api/evrak/oner",
             R"({"baslik":"Rapor","alanlar":[{"k":"a","l":"A","type":"list","dolu":true}]})");
    EXPECT_EQ(full.status, 200u);
    EXPECT_EQ(body(full), json::parse(R"({"degerler":{}})"));
    // The one request is the long sample; the form with no empty field was answered without the
    // model.
    EXPECT_EQ(model_.received().size(), 1u);
}

TEST_F(Suggest, WithoutAModelThePathsSayNotFoundSoThePageTriesItsFallback) {
    // Cleared before the first post, so the service is built without a model address.
    cfg_.model.url.clear();
    auto r = post("/api/evrak/oner", kEvrak);
    EXPECT_EQ(r.status, 404u);
    EXPECT_EQ(body(r)["message"], "Bu sunucuda öneri hizmeti açık değil.");
    EXPECT_TRUE(model_.received().empty());
}

TEST_F(Suggest, AnAddressThatAsksTooOftenWaits) {
    // Has to be set before the first post builds the service.
    cfg_.limits.suggestPerAddress = 2;
    model_.script({FakeModel::says(R"({"degerler":{"sorun":"Bir."}})"),
                   FakeModel::says(R"({"degerler":{"sorun":"İki."}})")});
    EXPECT_EQ(post("/api/evrak/oner", kEvrak).status, 200u);
    EXPECT_EQ(post("/api/evrak/oner", kEvrak).status, 200u);
    auto third = post("/api/evrak/oner", kEvrak);
    EXPECT_EQ(third.status, 429u);
    EXPECT_FALSE(third.header("retry-after").empty());
    EXPECT_FALSE(body(third).value("message", "").empty());
    // The third request was turned away before it reached the model.
    EXPECT_EQ(model_.received().size(), 2u);
}

// While the model is busy with as many requests as allowed, one more is refused at once.
TEST_F(Suggest, BusyModelRefusesMoreAtOnce) {
    // A single slot, which the hanging request then holds until the 1500 ms timeout.
    cfg_.model.parallel = 1;
    model_.script({FakeModel::Act{FakeModel::Act::hang, "", 0}});
    // Built here on the test's own thread, because svc() creates the service without a lock and
    // both threads would otherwise race to do it.
    Service& s = svc();
    // launch::async is needed: a deferred task would start only at first.get(), and
    // waitForRequests() would never return.
    auto first = std::async(std::launch::async, [&] {
        ApiRequest r;
        r.method = "POST";
        r.target = "/api/evrak/oner";
        r.body = kEvrak;
        r.headers = {{"Content-Type", "application/json"}};
        return s.handle(r);
    });
    // Once the model has the first request, the slot is surely taken. Without this wait the second
    // post might get in first.
    model_.waitForRequests(1);
    auto second = post("/api/evrak/oner", kEvrak);
    EXPECT_EQ(second.status, 503u);
    EXPECT_NE(body(second).value("message", "").find("yoğun"), std::string::npos);
    // get() also waits for the other thread, which uses `s`. The 504 shows that the refused
    // request did not disturb the one in progress.
    EXPECT_EQ(first.get().status, 504u);
}

TEST(Options, ModelSettings) {
    std::string err;
    auto o = parseOptions(
        {"--model-url", "http://10.0.0.5:8080/v1/chat/completions", "--model", "qwen2.5:7b",
         "--model-timeout", "90", "--model-parallel", "3", "--limit-suggest", "20"},
        &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->cfg.model.name, "qwen2.5:7b");
    // The option is given in seconds while the tests set milliseconds; chrono compares the two
    // correctly.
    EXPECT_EQ(o->cfg.model.timeout, std::chrono::seconds(90));
    EXPECT_EQ(o->cfg.model.parallel, 3u);
    EXPECT_EQ(o->cfg.limits.suggestPerAddress, 20);
    // An IPv6 address loses its brackets, and a URL without a path gets the usual chat-completions
    // path.
    auto a = parseModelUrl("http://[::1]:11434", &err);
    ASSERT_TRUE(a) << err;
    EXPECT_EQ(a->host, "::1");
    EXPECT_EQ(a->port, "11434");
    EXPECT_EQ(a->path, "/v1/chat/completions");
    EXPECT_FALSE(parseOptions({"--model-url", "https://model.example/v1"}, &err));
    EXPECT_NE(err.find("https desteklenmiyor"), std::string::npos);
    // In order: a foreign scheme, no host, a port above 65535, a user name and password, and a
    // space in the path.
    for (std::string bad :
         {"ftp://x/", "http://", "http://a:99999/", "http://u:p@h/v1", "http://h:80/a b"})
        EXPECT_FALSE(parseModelUrl(bad, &err)) << bad;
    EXPECT_NE(std::string(kUsage).find("--model-url"), std::string::npos);
}

// Through a real socket with the access log on: the log has the path, the status and the
// kind of fault, and none of what the teacher or the model wrote.
TEST_F(Suggest, TheLogHoldsNoText) {
    // The first act gives a usable draft and the second gives words without JSON, each with
    // planted text, so both the success line and the fault line of the log are tested.
    model_.script(
        {FakeModel::says(R"({"tur":"diger","baslik":"Gizli Başlık Metni","bolumler":[]})"),
         FakeModel::says("Model yanıtı: Zeynep")});
    test::LiveServer server(svc(), ServerOptions{});
    std::string err;
    ASSERT_TRUE(server.start(&err)) << err;
    auto ask = [&](const std::string& body) {
        return server.post("/api/belge/benzer", body).result_int();
    };
    std::string text =
        R"({"metin":"Öğretmen Selin Aktaş toplantıyı açtı.","acik":["Selin Aktaş"]})";
    // The same text is sent twice; only the scripted reply decides between 200 and 502.
    EXPECT_EQ(ask(text), 200);
    EXPECT_EQ(ask(text), 502);
    std::string log = server.stop();
    // These come before the search for planted words, because an empty log would pass that search.
    EXPECT_NE(log.find("POST /api/belge/benzer 200"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /api/belge/benzer 502"), std::string::npos) << log;
    EXPECT_NE(log.find("öneri: yanıt JSON değil"), std::string::npos) << log;
    // Planted on both sides: the name and the verb's object come from the teacher's text, the
    // title and "Zeynep" from the model's replies.
    for (std::string secret : {"Selin", "Aktaş", "Gizli Başlık", "Zeynep", "toplantıyı"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
