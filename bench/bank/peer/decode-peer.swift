// The platform's coder on a questions file: Foundation's JSONDecoder into Decodable records
// that mirror the file, and the lookup of questions by id (the first of an id wins). Each run
// reads the file anew; each prints its wall-clock and CPU time in milliseconds on one line.
//   decode-peer FILE RUNS
import Foundation
#if canImport(Glibc)
import Glibc
#endif

struct Site: Decodable {
    struct GroupInfo: Decodable {
        struct TopicInfo: Decodable {
            let id: String
            let name: String
        }
        let id: String
        let name: String
        let topics: [TopicInfo]
    }
    struct CourseLesson: Decodable {
        let id: String
        let number: Int
        let mapNumber: String?
        let title: String
        let section: String
        let sectionNumber: Int
        let sectionLabel: String
    }
    struct Record: Decodable {
        struct Info: Decodable {
            let lesson: Int
            let lessonId: String?
            let lessonTitle: String
            let mapNumber: String?
            let title: String
            let prompt: String
            let isolation: String?
            let swift: String?
            let topic: String?
            let difficulty: String?
            let file: String?
            let xcodeHead: String?
            let xcodeTests: String?
        }
        let id: String
        let info: Info
        let starter: String
        let answer: String
        let checks: String?
    }
    struct LeetCodeSection: Decodable {
        struct LeetCode: Decodable {
            let number: Int
            let title: String
            let level: String
            let question: String?
            let topics: [String]?
        }
        let section: String
        let problems: [LeetCode]
    }
    struct LeetCodeTag: Decodable {
        let number: Int
        let level: String
    }
    struct Track: Decodable {
        struct Lesson: Decodable {
            let id: String
            let kind: String
            let number: String?
            let name: String
            let why: String
            let standsOn: [String]
            let steps: [String]
        }
        let number: Int
        let question: String
        let title: String
        let says: String
        let lessons: [Lesson]
        let nested: [String: Int]?
    }
    let groups: [GroupInfo]
    let course: [CourseLesson]?
    let questions: [Record]
    let leetcode: [LeetCodeSection]?
    let tracks: [Track]?
    let leetcodeOf: [String: LeetCodeTag]?
}

let arguments = CommandLine.arguments
guard arguments.count == 3, let runs = Int(arguments[2]) else {
    FileHandle.standardError.write("usage: decode-peer FILE RUNS\n".data(using: .utf8)!)
    exit(2)
}
let url = URL(fileURLWithPath: arguments[1])
for _ in 0..<runs {
    let start = DispatchTime.now().uptimeNanoseconds
    let cpuStart = clock()
    let site = try JSONDecoder().decode(Site.self, from: try Data(contentsOf: url))
    let byID = Dictionary(site.questions.map { ($0.id, $0) }, uniquingKeysWith: { first, _ in first })
    let cpu = Double(clock() - cpuStart) * 1000 / Double(CLOCKS_PER_SEC)
    let wall = Double(DispatchTime.now().uptimeNanoseconds - start) / 1e6
    precondition(!byID.isEmpty || site.questions.isEmpty)
    print(wall, cpu)
}
